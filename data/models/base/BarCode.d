! The symbologies that the printer draws itself. The words in these lists are case-sensitive.

! What every model has.
[.default]
Code39=true
Code39.Ratio=2:1,3:1
Code39.HR=On,Off
Code39.HR.Placement=Below

Code128=true
Code128.Encoding=Auto
Code128.HR=On,Off
Code128.HR.Placement=Below

Codabar=true
Codabar.Ratio=2:1,3:1
Codabar.HR=On,Off
Codabar.HR.Placement=Below

I-2/5=true
I-2/5.Ratio=2:1,3:1
I-2/5.HR=On,Off
I-2/5.HR.Placement=Below

UPC-A=true
UPC-A.CheckDigit.Required=true
UPC-A.SplitDigit=Small
UPC-A.HR=On,Off
UPC-A.HR.Placement=Below

UPC-E=true
UPC-E.CheckDigit.Required=true
UPC-E.SplitDigit=Small
UPC-E.HR=On,Off
UPC-E.HR.Placement=Below

EAN-13=true
EAN-13.CheckDigit.Required=true
EAN-13.HR=On,Off
EAN-13.HR.Placement=Below

EAN-8=true
EAN-8.CheckDigit.Required=true
EAN-8.HR=On,Off
EAN-8.HR.Placement=Below

Supplemental2.Attached=1,2,3,4,5
Supplemental2.HR=On,Off
Supplemental2.HR.Placement=Below

Supplemental5.Attached=1,2,3,4,5
Supplemental5.HR=On,Off
Supplemental5.HR.Placement=Below

Postnet=true

PDF417=true

[Basic]
Code39.StartStop.Required=true
Codabar.StartStop.Required=true
Codabar.StartStop.Uppercase=true

MaxiCode=true
MaxiCode.Mode=2,3

DataMatrix=true
DataMatrix.ECC=200

[Color]
Code39.Color=true
Code128.Color=true
Codabar.Color=true
I-2/5.Color=true
UPC-A.Color=true
UPC-E.Color=true
EAN-13.Color=true
EAN-8.Color=true
PDF417.Color=true

QRCode=true
QRCode.Color=true
QRCode.Model=2
QRCode.Mode=Auto
QRCode.Mask=Auto

[Full]
Code39.FullASCII=true
Code39.StartStop.Variable=true
Code39.Ratio=Variable,2:1,11:5,9:4,7:3,12:5,5:2,13:5,8:3,11:4,14:5,3:1
Code39.HR.CheckDigit=Show,Hide
Code39.HR.StartStop=Show,Hide
Code39.HR.Translation=On,Off
Code39.HR.Placement=Above,Below
Code39.HR.Alignment=Left,Center,Right
Code39.HR.Offset=Vertical,Horizontal
Code39.HR.Font.Select=true
Code39.HR.Font.Name=Font 2
Code39.HR.Font.Size=10

Code93=true
Code93.FullASCII=true
Code93.HR=On,Off
Code93.HR.CheckDigit=Show,Hide
Code93.HR.Placement=Above,Below
Code93.HR.Alignment=Left,Center,Right
Code93.HR.Offset=Vertical,Horizontal
Code93.HR.Font.Select=true
Code93.HR.Font.Name=Font 2
Code93.HR.Font.Size=10

Code128.Encoding=Auto,Manual
Code128.HR.Placement=Above,Below
Code128.HR.Alignment=Left,Center,Right
Code128.HR.Offset=Vertical,Horizontal
Code128.HR.Font.Select=true
Code128.HR.Font.Name=Font 2
Code128.HR.Font.Size=10

Codabar.Ratio=2:1,5:2,3:1
Codabar.HR.StartStop=Show,Hide
Codabar.HR.Placement=Above,Below
Codabar.HR.Alignment=Left,Center,Right
Codabar.HR.Offset=Vertical,Horizontal
Codabar.HR.Font.Select=true
Codabar.HR.Font.Name=Font 2
Codabar.HR.Font.Size=10

I-2/5.Ratio=2:1,5:2,3:1
I-2/5.HR.CheckDigit=Show,Hide
I-2/5.HR.Placement=Above,Below
I-2/5.HR.Alignment=Left,Center,Right
I-2/5.HR.Offset=Vertical,Horizontal
I-2/5.HR.Font.Select=true
I-2/5.HR.Font.Name=Font 2
I-2/5.HR.Font.Size=10

MSI=true
MSI.Ratio=2:1,5:2,3:1
MSI.CheckDigit.Required=true
MSI.HR=On,Off
MSI.HR.Placement=Below
MSI.HR.CheckDigit=Show,Hide

Code11=true
Code11.Ratio=2:1,5:2,3:1
Code11.HR=On,Off
Code11.HR.Placement=Below
Code11.HR.CheckDigit=Show,Hide

UPC-A.SplitDigit=None,Small,Full
UPC-A.GuardBar.Variable=true
UPC-A.GuardBar.WithoutHR=true
UPC-A.HR.CheckDigit=Show,Hide
UPC-A.HR.Alignment=Center,Bar

UPC-E.SplitDigit=Small,Full
UPC-E.NumberSystem=0,1
UPC-E.GuardBar.Variable=true
UPC-E.GuardBar.WithoutHR=true
UPC-E.HR.CheckDigit=Show,Hide
UPC-E.HR.Alignment=Center,Bar

EAN-13.GuardBar.Variable=true
EAN-13.GuardBar.WithoutHR=true
EAN-13.HR.CheckDigit=Show,Hide
EAN-13.HR.Alignment=Center,Bar

EAN-8.GuardBar.Variable=true
EAN-8.GuardBar.WithoutHR=true
EAN-8.HR.CheckDigit=Show,Hide
EAN-8.HR.Alignment=Center,Bar

Supplemental2=true
Supplemental2.HR.Placement=Above,Below

Supplemental5=true
Supplemental5.HR.Placement=Above,Below

Telepen=true
Telepen.CheckDigit.Required=true
Telepen.Mode=ASCII,Numeric
Telepen.HR=On,Off
Telepen.HR.Placement=Below

RSS=true
RSS.Type=RSS14,Truncated,Stacked,Omnidirectional,Limited,Expanded,ExpandedStacked
RSS.SegmentsPerRow=Manual
RSS.HR=On,Off
RSS.HR.Placement=Below

Composite=true
Composite.Type=RSS14,Truncated,Stacked,Omnidirectional,Limited,Expanded,ExpandedStacked
Composite.Type+=EAN8,EAN13,UPCA,UPCE,128_CC_AB,128_CC_C
Composite.SegmentsPerRow=Manual
Composite.RestrictedMethods=Serialization,VariableData,TemplateFile
Composite.HR=On,Off
Composite.HR.Placement=Below

! Postal codes.
RoyalMail=true
AustralianPost=true
KIX=true
FIM=true
JapanPost=true
JapanPost.HighPriority=true
Planet=true
Planet.Digits=12,14

! Stacked and matrix codes.
Code16K=true
Code49=true
CodeOne=true
AztecMesa=true
CPCode=true
Vericode=true

Codablock=true
Codablock.Type=A,E,F

PDF417.Truncated=true
PDF417.CorrectionLevel=Auto
PDF417.Columns=Auto

MicroPDF417=true
MicroPDF417.Size=Auto

DataMatrix=true
DataMatrix.ECC=000,010,040,050,060,070,080,090,100,110,120,130,140,200
DataMatrix.Size=Auto
DataMatrix.Rectangle=Manual
DataMatrix.FormatID=Auto
DataMatrix.WhiteOnBlack=true
DataMatrix.StructuredAppend=true

MaxiCode=true
MaxiCode.Mode=2,3,4,5,6
MaxiCode.ZipperBlock=true
MaxiCode.ContrastBlock=true
MaxiCode.StructuredAppend=true
MaxiCode.RestrictedMethods=Serialization

QRCode=true
QRCode.Model=1,2
QRCode.Mode=Auto,Manual
QRCode.Mask=Auto,Manual
QRCode.StructuredAppend=true

MicroQRCode=true
MicroQRCode.Mode=Auto,Manual
MicroQRCode.Mask=Auto,Manual

Aztec=true
Aztec.FinderPattern=Auto,Compact,Full
Aztec.ErrorCorrection=Auto
Aztec.Layers=Auto
Aztec.WhiteOnBlack=true
Aztec.StructuredAppend=true
