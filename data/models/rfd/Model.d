! A printer that writes RFID tags. It offers optional fonts, and therefore no font packs.
[RFID]
BarCode=BarCode:Full
Drawing=Drawing:Full
Features=Features:Networked
Font=Font:Optional
Method=Method:GraphicCache
RFID=RFID:MultiProtocol
~CustomData=CustomData:Record

Resolution=203
Stock.Tracking=Left
Stock.Minimum.X=1.00 in
Stock.Minimum.Y=0.50 in
Stock.Maximum.X=4.65 in
Stock.Maximum.Y=99.00 in
Stock.Printable.X=4.10 in
Stock.Printable.Y=99.00 in
Stock.Default.X=4.00 in
Stock.Default.Y=2.00 in
Stock.UnprintableWidth=0.05 in
Ports.Bidirectional=Parallel,USB

~ControlCodes=standard,alternate1,alternate2
~Graphics.Encoding=pcx,hex
~ShowStopOffsetForAllFeedModes=true
