! Actions after printing, and status monitoring.
[.default]
Action.Pause=Batch,Single

[TearOff]
Status.Ports=USB

[Cutter]
Action.Cut=Continuous,Batch,Single
Action.Cut.RestrictedMethods=Serialization,TemplateFile
Status.Ports=Serial,Parallel

[Industrial]
Action.Cut=Continuous,Batch,Interval,Immediate,Single
Action.CutPause=Batch,Interval
Action.CutPause.RestrictedMethods=Serialization,StaticPage,VariableData
Action.Dispense=Continuous,Single
Status.Ports=Serial,Parallel,USB,TCP/IP,Firewire
Status.Default.Monitoring=On Demand
Status.Default.VerifyComplete=Job

[Networked]
Action.Cut=Continuous,Batch,Interval
Action.Dispense=Continuous
Status.Ports=USB,TCP/IP
Status.Default.Monitoring=Continuous
Status.Default.DisplayOptions=ShowWindow,ShowWindowOnError,ShowIcon
Status.Default.VerifyComplete=Page
