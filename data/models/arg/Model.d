! A printer of the Argox kind: one alternate set of control codes, and font packs of its own.
[Argox]
BarCode=BarCode:Basic
Drawing=Drawing:Basic
Features=Features:Cutter
Font=Font:Resident
Method=Method:Basic
~CustomData=CustomData:Record

Resolution=203
Stock.Tracking=Center
Stock.Minimum.X=1.00 in
Stock.Minimum.Y=0.25 in
Stock.Maximum.X=4.30 in
Stock.Maximum.Y=43.00 in
Stock.Printable.X=4.10 in
Stock.Printable.Y=43.00 in
Stock.Default.X=4.00 in
Stock.Default.Y=3.00 in
Stock.UnprintableWidth=0 in

~ControlCodes=standard,alternate1
~Graphics.Encoding=hex
~UsesPrintMethod=true
