#pragma once

#include "core/library/ostring.h"

class UPage;

// What an encoding is good for, in the page's language: "Western (ANSI)" for "1252". Empty when nothing is known.
OString DescribeEncoding(const UPage& page, const OString& name);
