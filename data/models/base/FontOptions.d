! The optional fonts. Every key of a provider's section is a font's name, so this file must have no [.default].
[Tarnwick]
Tarnwick Sans=FontOptions:Sans
Tarnwick Serif=FontOptions:Serif
Tarnwick Gothic=FontOptions:Gothic

[Standard]
MICR E-13B=FontOptions:MICR

[Sans]
Type=TrueType
Description=Scalable sans-serif font
CharacterSet=Pan-European
FileName=SANS
FontID=SA0
Location=G
~FontGroup=FontGroup:OptionalSans.pfg

[Serif]
Type=TrueType
Description=Scalable serif font
CharacterSet=Latin
FileName=SERIF
FontID=SB0
~FontGroup=FontGroup:OptionalSerif.pfg

[Gothic]
Type=TrueType
Description=Scalable Japanese font
CharacterSet=Japanese
FileName=GOTHIC
FontID=U40
Location=G
~FontGroup=FontGroup:OptionalGothic.pfg

[MICR]
Type=Bitmap
Description=Digits and symbols for cheques
CharacterSet=E-13B
FileName=MICR
FontID=120,121
Location=C
~FontGroup=FontGroup:OptionalMICR.pfg
