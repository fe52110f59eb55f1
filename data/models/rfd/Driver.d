[Tarnwick RFID 203]
Manufacturer=Manufacturer:Tarnwick
Model=Model:RFID
