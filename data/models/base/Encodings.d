! A printer offers an encoding when one of its font groups, or its font download, has one of the encoding's classes.
[DPL]
UTF-8.Classes=Unicode
UTF-16.Classes=Unicode

1252.Classes=Bitmap,Scalable,Unicode
437.Classes=Bitmap,Scalable,Unicode
850.Classes=Bitmap,Scalable,Unicode
1250.Classes=Scalable,Unicode
1251.Classes=Scalable,Unicode
1253.Classes=Scalable,Unicode
1254.Classes=Scalable,Unicode
1257.Classes=Scalable,Unicode
852.Classes=Scalable,Unicode
866.Classes=Scalable,Unicode
ISO-8859-1.Classes=Scalable,Unicode
ISO-8859-2.Classes=Scalable,Unicode
ISO-8859-15.Classes=Scalable,Unicode
874.Classes=Unicode
1255.Classes=Unicode
1256.Classes=Unicode

! National variants of ASCII, by their ISO registration numbers.
ISO-4.Classes=Scalable,Unicode
ISO-21.Classes=Scalable,Unicode
ISO-69.Classes=Scalable,Unicode

932.Classes=Japanese,Unicode
JIS.Classes=Japanese
936.Classes=SimplifiedChinese,Unicode
949.Classes=Korean,Unicode
950.Classes=TraditionalChinese,Unicode

! The library describes the others itself.
Mac-Western.Classes=Scalable,Unicode
Mac-Western.Description=Western (Macintosh)
Symbol.Classes=Symbol
Symbol.Description=Symbols and pictographs
