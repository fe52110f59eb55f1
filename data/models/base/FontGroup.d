! Groups of printer fonts. Their encoding classes select the printer's encodings from Encodings.d.

[Resident]
Font=Font 0,Font 1,Font 2,Font 3,Font 4,Font 5,Font 6
Encoding.Class=Bitmap
Bitmap.ScaleToResolution=true

[OCR]
Font=OCR-A,OCR-B
Bitmap.ScaleToResolution=true

[Smooth]
Font=Smooth,Smooth Bold
Encoding.Class=Scalable

! Bitmap sizes that the scalable font packs replace.

[CGTrium04_05_ctt]
Font=Smooth 4pt,Smooth 5pt
Encoding.Class=Bitmap

[CGTrium06_48_ctt]
Font=Smooth 6pt,Smooth 8pt,Smooth 10pt,Smooth 12pt,Smooth 18pt,Smooth 24pt,Smooth 36pt,Smooth 48pt
Encoding.Class=Bitmap

[CGTrium72]
Font=Smooth 72pt
Encoding.Class=Bitmap

[CGTriumBold03_05_ctt]
Font=Smooth Bold 3pt,Smooth Bold 4pt,Smooth Bold 5pt
Encoding.Class=Bitmap

[CGTriumBold06_48_ctt]
Font=Smooth Bold 6pt,Smooth Bold 12pt,Smooth Bold 24pt,Smooth Bold 48pt
Encoding.Class=Bitmap

! The font packs of the Installed Features dialog, which fixes their names.

[CGTrium_Scalable]
Font=Smooth,Smooth Bold
Encoding.Class=Scalable

[CGTimes]
Font=Serif,Serif Bold,Serif Italic,Serif Bold Italic
Encoding.Class=Scalable

[CGTimes_Lite]
Font=Serif
Encoding.Class=Scalable

[KanjiGothicB]
Font=Kanji Gothic B
Encoding.Class=Japanese
RestrictedMethods=Serialization

[KanjiGothicE]
Font=Kanji Gothic E
Encoding.Class=Japanese
RestrictedMethods=Serialization

[ChineseGB]
Font=Simplified Chinese
Encoding.Class=SimplifiedChinese
RestrictedMethods=Serialization

[Korean]
Font=Hangul
Encoding.Class=Korean
RestrictedMethods=Serialization

[ChineseBig5_Argox]
Font=Traditional Chinese
Encoding.Class=TraditionalChinese

[ChineseGB_Argox]
Font=Simplified Chinese
Encoding.Class=SimplifiedChinese

[Kanji_Argox]
Font=Kanji
Encoding.Class=Japanese

[Kanji_Argox_300]
Font=Kanji
Encoding.Class=Japanese

[Korean_Argox]
Font=Hangul
Encoding.Class=Korean

! The optional fonts of FontOptions.d.

[OptionalSans]
Font=Tarnwick Sans
Encoding.Class=Scalable

[OptionalSerif]
Font=Tarnwick Serif
Encoding.Class=Scalable

[OptionalGothic]
Font=Tarnwick Gothic
Encoding.Class=Japanese
RestrictedMethods=Serialization,TemplateFile

[OptionalMICR]
Font=MICR E-13B
Bitmap.ScaleToResolution=true
