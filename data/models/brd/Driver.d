[Tarnwick Brady-Compatible 300]
Manufacturer=Manufacturer:Brady
Model=Model:Brady
