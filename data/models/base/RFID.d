! An encoder for HF and UHF tags. The first type that the library reads, ISO 18000-6B, is the default.
[MultiProtocol]
~LabelRetries.Default=3
~LabelRetries.Maximum=10
~TransponderPosition.Maximum=4.00 in

ISO18000=true
ISO18000.Types=6B
ISO18000.StartBlock=true
ISO18000.StartBlock.Default=18
ISO18000.WriteProtect=true

EPC=true
EPC.Types=Class0,Class0+,Class1
EPC.WriteProtect=true

EPCGen2=true
EPCGen2.Types=Class1,Class2,Class3
EPCGen2.Segments=EPC,TID,User,Control,Reserved
EPCGen2.Segments.Default=EPC
EPCGen2.StartBlock=true
EPCGen2.WriteProtect=true

UCODE_EPC119=true
UCODE_EPC119.Segments=Header,Data

UCODE_HSL=true
UCODE_HSL.StartBlock=true

ISO15693=true
ISO15693.Types=Generic,Tag-It,I-Code,My-d
ISO15693.Segments=All,Data
ISO15693.Segments.Default=Data
ISO15693.StartBlock=true
ISO15693.WriteProtect=true

ICode1=true
ICode1.StartBlock=true
ICode1.WriteProtect=true

Picotag=true
Picotag.StartBlock=true

TagIt=true
TagIt.StartBlock=true
TagIt.WriteProtect=true

TagSys=true
TagSys.RestrictedMethods=Serialization,TemplateFile
