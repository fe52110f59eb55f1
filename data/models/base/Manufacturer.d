[.default]
ProductName=Tarnwick Label Driver
Fonts.Prefix=DPL

[Tarnwick]
CompanyName=Tarnwick

[Brady]
CompanyName=Brady

[Argox]
CompanyName=Argox
