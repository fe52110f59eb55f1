// Takes over the test-page button of the General page, which Windows adds to a printer's properties.
#pragma once

class Driver;

// The controls of Windows' pages.
namespace WindowsControl {
constexpr int kPrinterName = 3001;
constexpr int kPrintTestPage = 3007;
// Two options of a later page. Once they are being set, the General page will not come any more.
constexpr int kLaterOptions[] = {3227, 3228};
}  // namespace WindowsControl

// Watches this thread for the General page of the sheet that is about to open. An earlier watch on the thread ends.
bool InstallPropertiesSheetHook(Driver& driver);
// Ends the Driver's watch, and gives the button back to a page that is still there.
void RemovePropertiesSheetHook(const Driver& driver);
