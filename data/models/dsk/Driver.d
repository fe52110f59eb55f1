[Tarnwick Desktop 203]
Manufacturer=Manufacturer:Tarnwick
Model=Model:Desktop
