! An industrial printer with every option but RFID and colour.
[Industrial]
BarCode=BarCode:Full
Drawing=Drawing:Full
Features=Features:Industrial
Font=Font:Industrial
Method=Method:Full
~CustomData=CustomData:Record

Resolution=300
Stock.Tracking=Left
Stock.Minimum.X=1.00 in
Stock.Minimum.Y=0.25 in
Stock.Maximum.X=4.65 in
Stock.Maximum.Y=99.00 in
Stock.Printable.X=4.16 in
Stock.Printable.Y=99.00 in
Stock.Default.X=4.00 in
Stock.Default.Y=6.00 in
Stock.UnprintableWidth=0.05 in
Ports.Bidirectional=Parallel,USB

~ControlCodes=standard,alternate1,alternate2,alternate3,alternate4,alternate5
~Graphics.Encoding=pcx,rle2,hex
~PostPrintAction.Default=Tear
~Fonts.HasILPC=true
~UsesPrintMethod=true
~UsesStartOfPrintCommand=true
