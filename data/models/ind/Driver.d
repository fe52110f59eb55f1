[Tarnwick Industrial 300]
Manufacturer=Manufacturer:Tarnwick
Model=Model:Industrial
