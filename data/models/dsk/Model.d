! A plain desktop printer: resident fonts, the common symbologies and a tear bar.
[Desktop]
BarCode=BarCode:Basic
Drawing=Drawing:Basic
Features=Features:TearOff
Font=Font:Resident
Method=Method:Basic
~CustomData=CustomData:Record

Resolution=203
Stock.Tracking=Left
Stock.Minimum.X=0.75 in
Stock.Minimum.Y=0.25 in
Stock.Maximum.X=4.40 in
Stock.Maximum.Y=39.00 in
Stock.Printable.X=4.25 in
Stock.Printable.Y=39.00 in
Stock.Default.X=4.00 in
Stock.Default.Y=6.00 in
Stock.UnprintableWidth=0 in
Ports.Bidirectional=USB

~ControlCodes=standard
~Graphics.Encoding=pcx
~PostPrintAction.Default=Tear
