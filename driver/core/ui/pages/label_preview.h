#pragma once

#include "core/library/handles.h"
#include "core/model/devmode/devmode_ref.h"

// Draws a label in its proportions, with a sample print and an arrow at the top of the page.
class LabelPreview {
public:
    // A one-bit .bmp file whose top row comes first. Without a sound one the label is drawn blank.
    void LoadSample(Bytes file);
    // A picture that fills the window's client area; none on failure.
    UniqueBitmap Draw(HWND window, const DevModeRef& devMode) const;

private:
    void DrawSample(HDC dc, SIZE area, const DevModeRef& devMode) const;

    UniqueBitmap sample;
    SIZE sampleSize{};
};
