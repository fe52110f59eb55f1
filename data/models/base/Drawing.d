! What the printer draws itself. DPL counts from the label's bottom left corner.
[.default]
Line=true
Line.Anchor=Bottom/Left
Line.Thickness.Anchor=Edge
Line.Thickness.Maximum=999
Box=true
Box.Anchor=Bottom/Left
Box.Thickness.Anchor=Inner
Box.Thickness.Maximum=999
BarCode.Anchor=Bottom/Left
BarCode.Anchor.Relative=true
Text.Anchor=Bottom/Left
Text.Anchor.Relative=true
Text.Rotation=90
Text.Scaling=Anisotropic
Transform.Flip180=true

[Basic]
Text.Scaling=None
Transform.MapResolution=100

[Full]
Line.Pen=White,Inverse
Line.Diagonal=true
Line.Diagonal.Pen=White,Inverse
Box.Fill=true
Box.Pen=White,Inverse
Box.Shape=Rounded,Ellipse,Circle
Box.Shape.Filled=Rounded,Ellipse,Circle
BarCode.DrawUnsupported.1D=Lines
BarCode.DrawUnsupported.2D=Lines
Text.Rotation=Any
Text.Vertical=true
Text.WhiteOnBlack.Background=true
Transform.Mirror=true
Transform.Inverse=true

[Color]
Line.Pen=Color
Box.Fill=true
Box.Pen=Color
BarCode.DrawUnsupported.1D=Lines
Transform.Orientation=180
Transform.Mirror=true
