/*
 * Assigns two controls of one dialog the numbers that identify them.
 */
#pragma once

#define IDC_VERIFY_PAGES 630
#define IDC_VERIFY_JOBS 862
