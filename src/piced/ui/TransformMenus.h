#pragma once
// The picture editor's menu items of the geometric transforms, Invert, the
// colour filters, Pixelate and the vignettes.
class QMenu;
class QAction;

namespace dw {

class FormPicEd;

// Adds "&Flip", "&Rotate", "Re&solution", "&Invert", "Fil&ter" and "&Pixelate"
// to the Transform menu and the shapes to the Vignette menu; returns the Edit
// menu's "&Crop to Selection", added to `edit`.
QAction* addTransformMenus(FormPicEd& form, QMenu* edit, QMenu* transform, QMenu* vignette);

}  // namespace dw
