#pragma once

class Driver;

enum class TestPageMode { kBlank, kPattern };

// Prints the job "Printer Test": one page, with a double frame and the word TEST or with nothing on it.
void PrintTestPage(Driver& driver, TestPageMode mode);
