// The builders of the information report's tabs. Each adds its rows to the report's last section.
#pragma once

#include "core/ui/report/report_page.h"
#include "resources/common_ids.h"
#include "resources/information_ids.h"
#include "resources/report_words_ids.h"

// information_system.cpp
void AddDriverSection(ReportPage& report);
void AddSystemSection(ReportPage& report);
void AddMonitorSection(ReportPage& report);
void AddSoftwareSection(ReportPage& report);

// information_printers.cpp
void AddPortsSection(ReportPage& report);
void AddPrintersSection(ReportPage& report);

// information_model.cpp
void AddModelSection(ReportPage& report);
void AddStockSection(ReportPage& report);
void AddBarCodeSection(ReportPage& report);

inline UText ValueOr(const OString& value, u32 otherwiseId) { return value.IsEmpty() ? UText(otherwiseId) : value; }
