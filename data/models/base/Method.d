! The ways in which a job can spare the printer work and data.
[.default]
Copies.Limit=9999

[Basic]
Serialization=true
Serialization.Count.Limit=9999
Serialization.Step.Limit=99

[Full]
Copies.Limit=32767
Serialization=true
Serialization.Copies=true
Serialization.RolloverExpands=true
Serialization.Count.Limit=99999
Serialization.Step.Limit=9999
VariableData=true
StaticFields=true
StaticGraphics=true
Cache.Graphic=true
Cache.Format=true
TemplateExport=true

[GraphicCache]
StaticGraphics=true
Cache.Graphic=true

[FormatCache]
VariableData=true
StaticGraphics=true
StaticGraphics.Restrictions=NoVariableGraphics
Cache.Format=true
PrinterCommand.Font=false
