! What the pages show of a manufacturer, by its code in upper case.
[TW]
Copyright={C} Tarnwick
About.Template=*:ABOUT
About.Graphic.Tarnwick=AboutMaker.bmp
About.Graphic.OEM=AboutOem.bmp
