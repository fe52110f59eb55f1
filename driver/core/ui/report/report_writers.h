// The three forms in which a report is saved.
#pragma once

#include "core/library/file.h"
#include "core/ui/report/report_section.h"

// In UTF-8.
void SaveHtml(OutputStream& out, ReportSections sections);
// These two are written in the stream's code page.
void SaveRtf(OutputStream& out, ReportSections sections);
void SaveText(OutputStream& out, ReportSections sections);
