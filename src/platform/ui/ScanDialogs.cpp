/*
 * Builds the form for one scan and the device picker, and turns what the user leaves in them into
 * plain values. The dialog keeps its own copy of the ScannerOptions, because settings() needs the
 * device name and the bed again after the form is built. What the device offers decides which
 * controls are made or enabled, and settings() tests the same conditions to read them back.
 */
#include "platform/ui/ScanDialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dw {

ScanOptionsDialog::ScanOptionsDialog(const ScannerOptions& options, QWidget* parent)
    : QDialog(parent), options_(options) {
  setWindowTitle(QStringLiteral("Scan"));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Scanner:"), new QLabel(options.device, this));

  modeBox = new QComboBox(this);
  modeBox->addItems(options.modes);
  // A mode missing from the list gives index -1, which max turns into the first entry.
  modeBox->setCurrentIndex(std::max(0, int(options.modes.indexOf(options.mode))));
  modeBox->setEnabled(!options.modes.isEmpty());
  form->addRow(QStringLiteral("&Mode:"), modeBox);

  // Just one of resolutionList and resolutionBox is made; the other stays null, and settings()
  // chooses by that.
  if (!options.resolutions.isEmpty()) {
    resolutionList = new QComboBox(this);
    for (int r : options.resolutions) resolutionList->addItem(QString::number(r) + QStringLiteral(" dpi"), r);
    resolutionList->setCurrentIndex(std::max(0, int(options.resolutions.indexOf(options.resolution))));
    form->addRow(QStringLiteral("&Resolution:"), resolutionList);
  } else {
    resolutionBox = new QSpinBox(this);
    // The upper bound is never below the lower one, so a device without a maximum gets a one-value
    // range and a disabled box.
    resolutionBox->setRange(options.resolutionMin, std::max(options.resolutionMin, options.resolutionMax));
    resolutionBox->setValue(options.resolution);
    resolutionBox->setSuffix(QStringLiteral(" dpi"));
    resolutionBox->setEnabled(options.resolutionMax > 0);
    form->addRow(QStringLiteral("&Resolution:"), resolutionBox);
  }

  // The area: left and top edges, width and height, within the device's bed.
  const QRectF bed = options.maxArea;
  const QRectF area = options.area;
  const char* const captions[] = {"&Left (mm):", "&Top (mm):", "&Width (mm):", "&Height (mm):"};
  const double values[] = {area.left(), area.top(), area.width(), area.height()};
  const double lows[] = {bed.left(), bed.top(), 0.0, 0.0};
  const double highs[] = {bed.right(), bed.bottom(), bed.width(), bed.height()};
  for (int i = 0; i < 4; ++i) {
    areaBox[i] = new QDoubleSpinBox(this);
    areaBox[i]->setDecimals(1);
    // The range comes before the value because a spin box clamps to it: with Qt's default top of
    // 99.99 a width of 210 would be cut.
    areaBox[i]->setRange(lows[i], std::max(lows[i], highs[i]));
    areaBox[i]->setValue(values[i]);
    areaBox[i]->setEnabled(!bed.isEmpty());
    form->addRow(QLatin1String(captions[i]), areaBox[i]);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Scan"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

ScanSettings ScanOptionsDialog::settings() const {
  ScanSettings s;
  s.device = options_.device;
  s.mode = modeBox->isEnabled() ? modeBox->currentText() : QString();
  s.resolution = resolutionList ? resolutionList->currentData().toInt() : resolutionBox->value();
  if (!options_.maxArea.isEmpty()) {
    // Kept on the bed: a width past its right edge ends at the edge.
    const QRectF bed = options_.maxArea;
    const double left = areaBox[0]->value(), top = areaBox[1]->value();
    // With a bed from 0 to 216 mm, left 200 and width 50 give min(50, 16), a width of 16.
    s.area = QRectF(left, top, std::min(areaBox[2]->value(), bed.right() - left),
                    std::min(areaBox[3]->value(), bed.bottom() - top));
  }
  return s;
}

std::optional<QString> showScannerList(const QList<ScannerDevice>& devices, const QString& current, QWidget* parent) {
  QStringList labels;
  // The first row is preselected when current matches no device.
  int selected = 0;
  for (int i = 0; i < devices.size(); ++i) {
    labels << devices[i].label();
    if (devices[i].name == current) selected = i;
  }
  bool ok = false;
  const QString label = QInputDialog::getItem(parent, QStringLiteral("Select Source"), QStringLiteral("Scanners:"),
                                              labels, selected, false, &ok);
  if (!ok) return std::nullopt;
  // labels was filled in the order of devices, so a position in one is also the index in the
  // other.
  const qsizetype at = labels.indexOf(label);
  return at >= 0 ? std::optional<QString>(devices[at].name) : std::nullopt;
}

}  // namespace dw
