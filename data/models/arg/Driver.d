[Tarnwick Argox-Compatible 203]
Manufacturer=Manufacturer:Argox
Model=Model:Argox
