/*
 * Runs two modal dialogs that try a colour correction on a reduced copy of the master before it is
 * applied in full. A bar movement writes its setting into the shared editor state, and the engine
 * then recomputes the modified preview from the unchanged original, so corrections do not pile up.
 * OK sets a flag in that state and closes the dialog; the command reads the flag afterwards and
 * runs the same effect on the master with the settings last left there. Settings must therefore be
 * stored before the engine is called.
 */
#include "piced/ui/ColourDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "piced/DibEngine.h"
#include "piced/ToneEffects.h"
#include "platform/MsgBox.h"

namespace dw {
namespace {

// Size of the preview widgets and of their images alike, so a mouse position in the box is also a
// pixel position in the image.
constexpr QSize kPreview(209, 193);

QScrollBar* scrollBar(QWidget* parent, QRect geometry, int minimum, int maximum, int value) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setGeometry(geometry);
  // The range comes before the value, because setValue limits its argument to the current range.
  bar->setRange(minimum, maximum);
  bar->setPageStep(10);
  bar->setValue(value);
  return bar;
}

QPushButton* button(QWidget* parent, const QString& caption, QPoint at) {
  auto* b = new QPushButton(caption, parent);
  b->setGeometry(QRect(at, QSize(81, 25)));
  // Dialog buttons are auto-default otherwise, and Enter could press one that was not meant.
  b->setAutoDefault(false);
  return b;
}

QLabel* label(QWidget* parent, const QString& caption, QPoint at, QWidget* buddy = nullptr) {
  auto* l = new QLabel(caption, parent);
  l->move(at);
  // The caption's & shortcut moves the focus to the buddy.
  if (buddy) l->setBuddy(buddy);
  return l;
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int roundEven(double v) { return int(std::nearbyint(v)); }

}  // namespace

PreviewBox::PreviewBox(QWidget* parent) : QWidget(parent) {}

void PreviewBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (!image.isNull()) p.drawImage(0, 0, image);
}

void PreviewBox::mousePressEvent(QMouseEvent* event) {
  // The handler is optional, and calling an empty std::function would throw.
  if (pressed) pressed(event);
}

QImage previewOf(const QImage& master, QSize box) {
  QImage out(box, QImage::Format_RGB32);
  out.fill(Qt::white);
  // Also keeps the divisions below from meeting a zero side.
  if (master.isNull() || master.width() <= 0 || master.height() <= 0) return out;
  QSize drawn;
  // The picture fills the box and the excess is cut off: 1000 x 500 in a 209 x 193 box is drawn
  // 386 x 193, so its right part is not seen.
  if (master.width() > master.height())
    drawn = QSize(roundEven(double(box.height()) * master.width() / master.height()), box.height());
  else
    drawn = QSize(box.width(), roundEven(double(box.width()) * master.height() / master.width()));
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(QPoint(0, 0), drawn), master);
  return out;
}

// ---- brightness and contrast

DimAndContrast::DimAndContrast(QWidget* parent, PicEdState& ed) : QDialog(parent), ed_(ed) {
  setObjectName(QStringLiteral("DimAndContrast"));
  setWindowTitle(QStringLiteral("Contrast and Brightness"));
  setFixedSize(505, 350);
  PicOrig = new PreviewBox(this);
  PicOrig->setGeometry(QRect(QPoint(16, 8), kPreview));
  PicChange = new PreviewBox(this);
  PicChange->setGeometry(QRect(QPoint(264, 8), kPreview));
  HScrollBrightness = scrollBar(this, QRect(24, 272, 217, 17), 0, 176, 80);
  HScrollContrast = scrollBar(this, QRect(280, 272, 217, 17), 0, 176, 87);
  label(this, QStringLiteral("&Brightness"), QPoint(24, 256), HScrollBrightness);
  label(this, QStringLiteral("&Contrast:"), QPoint(280, 256), HScrollContrast);
  resetButton = button(this, QStringLiteral("&Reset"), QPoint(208, 312));
  CancelButton = button(this, QStringLiteral("Cancel"), QPoint(320, 312));
  OKButton = button(this, QStringLiteral("OK"), QPoint(416, 312));

  PicOrig->image = previewOf(ed.PictHidden, kPreview);
  PicChange->image = PicOrig->image;
  // Connected after the bars have their start values, so construction triggers no engine run;
  // showEvent makes the first one.
  connect(HScrollBrightness, &QScrollBar::valueChanged, this, [this] { ApplytoPreview(); });
  connect(HScrollContrast, &QScrollBar::valueChanged, this, [this] { ApplytoPreview(); });
  connect(resetButton, &QPushButton::clicked, this, [this] { resetButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);  // Esc rejects too
  connect(OKButton, &QPushButton::clicked, this, [this] {
    ed_.dimConAccepted = true;
    accept();
  });
}

void DimAndContrast::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Fills the table for the start positions, so that OK without moving a bar has matching settings
  // to apply.
  ApplytoPreview();
}

void DimAndContrast::ApplytoPreview() {
  // Both scales are exponential: brightness runs from 0.2 to about 6.8 and is about 0.99 at 80;
  // contrast runs from 0.05 to about 17.7 and is about 0.91 at 87.
  const float brightness = std::exp(float(HScrollBrightness->value()) / 50.0f) / 5.0f;
  const float contrast = std::exp(float(HScrollContrast->value()) / 30.0f) / 20.0f;
  // The table must be ready before the engine runs, as the effect call itself carries no
  // brightness or contrast.
  CalculateTableBright(ed_, contrast, brightness);
  DoDIBRoutine(ed_, QStringLiteral("DimContrast"), PicChange->image, PicOrig->image, 0.0f, false);
  PicChange->update();
}

void DimAndContrast::resetButton_Click() {
  HScrollBrightness->setValue(80);
  HScrollContrast->setValue(87);
  // The preview shows what the table now holds, whether or not a bar moved.
  ApplytoPreview();
}

// ---- colour balance

ColCorr::ColCorr(QWidget* parent, PicEdState& ed) : QDialog(parent), ed_(ed) {
  setObjectName(QStringLiteral("ColCorr"));
  setWindowTitle(QStringLiteral("Colour Correction"));
  setFixedSize(521, 385);
  PicOrig = new PreviewBox(this);
  PicOrig->setGeometry(QRect(QPoint(16, 32), kPreview));
  PicOrig->setToolTip(QStringLiteral("Click on point that should be white"));
  PicChange = new PreviewBox(this);
  PicChange->setGeometry(QRect(QPoint(264, 32), kPreview));
  label(this, QStringLiteral("&Original"), QPoint(16, 16), PicOrig);
  label(this, QStringLiteral("&Modified"), QPoint(264, 16), PicChange);
  // Index 0, 1, 2 means red, green, blue for the bars, the boxes and the scale factors alike.
  const char* const captions[] = {"&Red", "&Green:", "&Blue:"};
  for (int i = 0; i < 3; ++i) {
    const int top = 256 + 48 * i;
    HScrollCol[i] = scrollBar(this, QRect(16, top, 217, 17), -100, 100, 0);
    label(this, QLatin1String(captions[i]), QPoint(16, top - 16), HScrollCol[i]);
    TextRGB[i] = new QLineEdit(QStringLiteral("0"), this);
    TextRGB[i]->setGeometry(248, top, 41, 19);
    TextRGB[i]->setToolTip(QStringLiteral("Enter value between -100 and + 100"));
    // The index is captured by value, since the loop variable is gone when the signal arrives.
    connect(HScrollCol[i], &QScrollBar::valueChanged, this, [this, i] { HScrollCol_Change(i); });
    connect(TextRGB[i], &QLineEdit::editingFinished, this, [this, i] { TextRGB_Done(i); });
  }
  resetButton = button(this, QStringLiteral("&Reset"), QPoint(424, 296));
  CancelButton = button(this, QStringLiteral("Cancel"), QPoint(320, 344));
  OKButton = button(this, QStringLiteral("OK"), QPoint(424, 344));
  OKButton->setDefault(true);

  PicOrig->image = previewOf(ed.PictHidden, kPreview);
  // No engine run is needed at the start: the command has set the factors to 1 and the bars stand
  // at 0.
  PicChange->image = PicOrig->image;
  PicOrig->pressed = [this](QMouseEvent* e) { PicOrig_MouseDown(e->button(), e->position().toPoint()); };
  connect(resetButton, &QPushButton::clicked, this, [this] { resetButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(OKButton, &QPushButton::clicked, this, [this] {
    ed_.colCorrAccepted = true;
    accept();
  });
}

void ColCorr::ApplytoPreview() {
  DoDIBRoutine(ed_, QStringLiteral("ColCorr"), PicChange->image, PicOrig->image, 0.0f, false);
  PicChange->update();
}

void ColCorr::HScrollCol_Change(int i) {
  const int v = HScrollCol[i]->value();
  // The bar is logarithmic: -100 gives a factor of 0.1, 0 gives 1, 50 about 3.16 and 100 gives 10.
  SetScaleRGB(ed_, i, std::pow(10.0f, float(v) / 100.0f));
  // Setting the text from code does not emit editingFinished, so this does not call back into
  // TextRGB_Done.
  TextRGB[i]->setText(QString::number(v));
  ApplytoPreview();
}

void ColCorr::TextRGB_Done(int i) {
  // A typed value sets its bar, limited to the bar's range; text that is no
  // number puts the bar's value back into the box.
  bool ok = false;
  const double typed = TextRGB[i]->text().trimmed().toDouble(&ok);
  if (!ok || std::isnan(typed)) {
    TextRGB[i]->setText(QString::number(HScrollCol[i]->value()));
    return;
  }
  const int v = int(std::nearbyint(std::clamp(typed, -100.0, 100.0)));
  // An unchanged bar emits no signal, so the box is rewritten here: "12.4" with the bar at 12
  // becomes "12". Otherwise HScrollCol_Change updates box, factor and preview.
  if (v == HScrollCol[i]->value())
    TextRGB[i]->setText(QString::number(v));
  else
    HScrollCol[i]->setValue(v);
}

void ColCorr::resetButton_Click() {
  for (int i = 0; i < 3; ++i) {
    HScrollCol[i]->setValue(0);
    // Needed for a bar already at 0, which emits nothing and would leave typed text standing.
    TextRGB[i]->setText(QStringLiteral("0"));
  }
}

void ColCorr::PicOrig_MouseDown(Qt::MouseButton button, QPoint at) {
  const QImage& orig = PicOrig->image;
  if (!orig.valid(at) || (button != Qt::LeftButton && button != Qt::RightButton)) return;
  // The colour comes from the uncorrected preview, so the bars are set afresh, whatever their
  // present positions.
  const QRgb colour = orig.pixel(at);
  double c[3] = {double(qRed(colour)), double(qGreen(colour)), double(qBlue(colour))};
  double target = 255.0;
  if (button == Qt::LeftButton) {
    // No factor can lift a zero channel to 255, and the division below would fail to give a usable
    // one.
    if (c[0] == 0 || c[1] == 0 || c[2] == 0) {
      msgBox(QStringLiteral("This point cannot be converted to white"), vbExclamation);
      return;
    }
  } else {
    target = 5.0;
    for (double& v : c)
      if (v == 0) v = 5.0;
  }
  for (int i = 0; i < 3; ++i)
    HScrollCol[i]->setValue(std::clamp(roundEven(100.0 * std::log10(target / c[i])), -100, 100));
}

// ---- commands

void mnuTransformBrightness_Click(QWidget* parent, PicEdState& ed) {
  // Cleared first, so an earlier OK cannot make a cancelled dialog count as accepted.
  ed.dimConAccepted = false;
  {
    // The block destroys the dialog before the effect runs on the master; the settings outlive it
    // in the editor state.
    DimAndContrast dialog(parent, ed);
    dialog.exec();
  }
  if (ed.dimConAccepted) applyEffectToMaster(ed, QStringLiteral("DimContrast"));
}

void mnuTransformColBalance_Click(QWidget* parent, PicEdState& ed) {
  ed.colCorrAccepted = false;
  // Matches the bars' start at 0; factors from an earlier use would otherwise be applied by an OK
  // without any change.
  ed.scaleRGB[0] = ed.scaleRGB[1] = ed.scaleRGB[2] = 1.0f;
  {
    ColCorr dialog(parent, ed);
    dialog.exec();
  }
  if (ed.colCorrAccepted) applyEffectToMaster(ed, QStringLiteral("ColCorr"));
}

}  // namespace dw
