! A printer with two ribbons and centred stock.
[TwoColor]
BarCode=BarCode:Color
Drawing=Drawing:Color
Features=Features:Cutter
Font=Font:BitmapDownload
Method=Method:FormatCache
~CustomData=CustomData:Record

Resolution=300,300x600
Stock.Tracking=Center
Stock.Minimum.X=1.00 in
Stock.Minimum.Y=0.50 in
Stock.Maximum.X=4.50 in
Stock.Maximum.Y=40.00 in
Stock.Printable.X=4.20 in
Stock.Printable.Y=40.00 in
Stock.Default.X=4.00 in
Stock.Default.Y=3.00 in
Stock.UnprintableWidth=0 in
Ports.Bidirectional=Parallel
Color=true
Color.Spot=2
Color.DefaultState=Color

~ControlCodes=standard,alternate1
~Graphics.Encoding=rle2
~PostPrintAction.Default=Cut
~Fonts.HasILPC=true
