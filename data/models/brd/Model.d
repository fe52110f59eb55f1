! A printer of the Brady kind: its company name takes away the stocks' side margins.
[Brady]
BarCode=BarCode:Basic
Drawing=Drawing:Full
Features=Features:Cutter
Font=Font:Industrial
Method=Method:Full
~CustomData=CustomData:Record

Resolution=300
Stock.Tracking=Right
Stock.Minimum.X=0.50 in
Stock.Minimum.Y=0.25 in
Stock.Maximum.X=4.25 in
Stock.Maximum.Y=40.00 in
Stock.Printable.X=4.16 in
Stock.Printable.Y=40.00 in
Stock.Default.X=2.00 in
Stock.Default.Y=1.00 in
Stock.UnprintableWidth=0 in
Ports.Bidirectional=Parallel,USB

~ControlCodes=standard,alternate1
~Graphics.Encoding=pcx,rle2
~PostPrintAction.Default=Peel
~Fonts.HasILPC=true
