! The printer's fonts. Groups are described in FontGroup.d, optional fonts in FontOptions.d.
[.default]
Fonts=FontGroup:Resident.pfg,FontGroup:OCR.pfg
Encodings=Encodings:DPL
DefaultFont.Text.Name=Font 3
DefaultFont.Text.Size=12
DefaultFont.BarCode.Name=Font 2
DefaultFont.BarCode.Size=10

[Resident]
Encodings.Preferred.Default=850,437

[Industrial]
! A font pack takes the place of these groups. It excludes them by these very names, so they bear no "FontGroup:".
Fonts+=CGTrium04_05_ctt.pfg,CGTrium06_48_ctt.pfg,CGTrium72.pfg,CGTriumBold03_05_ctt.pfg,CGTriumBold06_48_ctt.pfg
Download.TrueType=true
Download.TrueType.SymbolFont=true
Download.Bitmap=true
Download.Bitmap.Orientation=0,90
Encodings.TrueType.Class=Unicode
Encodings.TTSymbolFont.Class=Symbol
Encodings.Preferred.Default=ANSI
Encodings.Preferred.932=932,UTF-8

[Optional]
Fonts+=FontGroup:Smooth.pfg
Download.TrueType=true
Encodings.TrueType.Class=Scalable
~FontOptions.Custom=true
~FontOptions.Predefined=true
~FontOptions.Providers=Tarnwick,Industry Standard
~FontOptions.Tarnwick=FontOptions:Tarnwick
~FontOptions.Industry Standard=FontOptions:Standard

[BitmapDownload]
Fonts+=FontGroup:Smooth.pfg
Download.Bitmap=true
Download.Bitmap.Orientation=0
~FontOptions.Custom=false
