[Tarnwick Two-Color 300]
Manufacturer=Manufacturer:Tarnwick
Model=Model:TwoColor
