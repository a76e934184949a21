/*
 * Fills the Edit, Transform and Vignette menus of the picture editor with actions whose handlers
 * work on the form's one PicEdState. Each action is connected with the form as context object, so
 * the connection ends with the form, and the references captured by the lambdas rely on that. New
 * items can only be appended, so they are created first and moved to their final places
 * afterwards.
 */
#include "piced/ui/TransformMenus.h"

#include <QMenu>

#include "piced/ColourFilters.h"
#include "piced/Transforms.h"
#include "piced/Vignettes.h"
#include "piced/ui/FormPicEd.h"
#include "piced/ui/PicEdTools.h"

namespace dw {

QAction* addTransformMenus(FormPicEd& form, QMenu* edit, QMenu* transform, QMenu* vignette) {
  PicEdState& ed = form.ed;
  QAction* crop = edit->addAction(QStringLiteral("&Crop to Selection"), &form, [&ed] { mnuTransformCrop_Click(ed); });

  QMenu* flip = transform->addMenu(QStringLiteral("&Flip"));
  flip->addAction(QStringLiteral("Horizontally"), &form, [&ed] { mnuTransformFlipHoriz_Click(ed); });
  flip->addAction(QStringLiteral("Vertically"), &form, [&ed] { mnuTransformVert_Click(ed); });
  QMenu* rotate = transform->addMenu(QStringLiteral("&Rotate"));
  const char* const turns[] = {"Rotate 90", "Rotate 180", "Rotate 270"};
  // The index is captured by value because the loop is long over when the action fires. It is all
  // the handler gets to tell the turns apart, so the captions must stay in this order.
  for (int i = 0; i < 3; ++i)
    rotate->addAction(QLatin1String(turns[i]), &form, [&ed, i] { mnuTransformRotateSetAngle_Click(ed, i); });
  rotate->addAction(QStringLiteral("Rotate Other Angle"), &form, [&ed] { mnuTransformRotateAngle_Click(ed); });
  QMenu* resolution = transform->addMenu(QStringLiteral("Re&solution"));
  const char* const budgets[] = {"High (1.5 Mpixel)", "Medium (750 kPixel)", "Low (400 kPixel)"};
  for (int i = 0; i < 3; ++i) resolution->addAction(QLatin1String(budgets[i]), &form, [&ed, i] { mnuRes_Click(ed, i); });

  QAction* invert = transform->addAction(QStringLiteral("&Invert"), &form, [&ed] { mnuTransformInvert_Click(ed); });
  QMenu* filter = transform->addMenu(QStringLiteral("Fil&ter"));
  const char* const colours[] = {"&Red", "&Green", "&Blue", "&Yellow", "&Cyan", "&Magenta", "&User Specified Colour"};
  for (int i = 0; i < 7; ++i)
    filter->addAction(QLatin1String(colours[i]), &form, [&ed, i] { mnuTransformFilterCol_Click(ed, i); });
  QAction* pixelate = transform->addAction(QStringLiteral("&Pixelate"), &form, [&ed] { mnuTransformPix_Click(ed); });

  // Flip, Rotate and Resolution lead the menu; Invert, Filter and Pixelate stand before "Co&nvert".
  const QList<QAction*> items = transform->actions();
  // Each action goes directly in front of the same `before`, which keeps the listed order.
  // `before` must not be one of the moved actions.
  auto moveBefore = [&](std::initializer_list<QAction*> moved, QAction* before) {
    if (!before) return;
    for (QAction* a : moved) {
      transform->removeAction(a);
      transform->insertAction(before, a);
    }
  };
  // The list was taken after the appends, so its first item is Flip itself when the menu started
  // out empty; the three then lead already and nothing moves.
  moveBefore({flip->menuAction(), rotate->menuAction(), resolution->menuAction()},
             items.first() == flip->menuAction() ? nullptr : items.first());
  moveBefore({invert, filter->menuAction(), pixelate},
             form.mnuTransformConvert ? form.mnuTransformConvert->menuAction() : nullptr);

  vignette->addAction(QStringLiteral("&Soft Oval"), &form, [&ed] { mnuTransformVignetteSoft_Click(ed); });
  for (int i = 0; i < 4; ++i)
    vignette->addAction(QLatin1String(kVignetteCaptions[i]), &form, [&form, i] {
      // Read at each click, so the handler gets the flag as it is then, or false while there is no
      // tools object.
      mnuTransformVignette_Click(form.ed, i, form.tools && form.tools->dbcsFont);
    });
  return crop;
}

}  // namespace dw
