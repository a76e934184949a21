#pragma once
// The drawing target every page is drawn on: the screen's page pictures (Pic1,
// Pic2), export and overview pictures, the printer's page, and a recording
// target for tests. Templates draw the same numbers on each of them.
//
// How to use it:
// - Every coordinate and size is in twips of the printed page (1/1440 inch),
//   origin at the paper's top-left corner, x right, y down. ScaleWidth and
//   ScaleHeight are the page size in twips.
// - Font.Size is in points as the caller set it. On the screen SetElementFont
//   has multiplied it by the zoom; the target divides fontZoom() out again and
//   measures and draws with a font whose pixel size is the page size in twips
//   (points x 20), hinting off. Text therefore has the same width in twips at
//   every zoom and on every printer. TextWidth, getTextWidthAPI and the
//   APIPrint advance are that one measurement.
// - CurrentX/CurrentY: Print(text) draws at the current position (top-left of
//   the text) and moves to the start of the next line (CurrentX = 0, CurrentY
//   down one line per text line); Print(text, true) (the ";" form) leaves the
//   position just after the text. APIPrint(text, advance) never moves CurrentY.
// - Line(): a line, a box outline (FillStyle/FillColor fill it, as with the
//   "B" option) or a box filled in the line colour ("BF"); either point may be
//   relative ("Step"): the start to the current position, the end to the start.
//   Afterwards the current position is the end point.
// - DrawWidth is in device pixels; the target turns it into a pen width in
//   twips for the device it draws on. Text is always drawn transparently.
// - The caller owns the target; templates change its properties freely.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QFont;
class QPen;

namespace dw {

// Screen pixels per twip at 100 % zoom (96 dpi: 15 twips to the pixel).
constexpr double kScreenTwipsPerPixel = 15.0;

// A colour &HBBGGRR as a QColor.
QColor vbColor(uint32_t bgr);

struct TargetFont {
  QString Name = QStringLiteral("Arial");
  double Size = 8.25;  // points, as set (zoomed on screen)
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
  int Charset = 0;
  bool operator==(const TargetFont&) const = default;
};

enum class LineMode { Line, Box, BoxFill };

class DrawTarget {
 public:
  enum class Kind { Picture, Printer };
  virtual ~DrawTarget();

  Kind kind() const { return kind_; }
  bool isPrinter() const { return kind_ == Kind::Printer; }
  // Factor the font sizes set on this target carry (the zoom on screen, 1 on
  // the printer).
  double fontZoom() const { return fontZoom_; }
  // Device pixels per twip.
  double pixelsPerTwip() const { return pxPerTwip_; }

  // Logical coordinate system: the page in twips.
  double ScaleLeft() const { return 0; }
  double ScaleTop() const { return 0; }
  double ScaleWidth() const { return pageW_; }
  double ScaleHeight() const { return pageH_; }

  double CurrentX = 0;
  double CurrentY = 0;
  TargetFont Font;
  uint32_t ForeColor = 0;
  uint32_t FillColor = 0;
  int FillStyle = 1;  // 0 solid, 1 transparent (2-7 hatches are drawn as solid)
  int DrawStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 inside solid
  int DrawWidth = 1;  // device pixels
  // Text is drawn only inside this rectangle while one is set (TextClipScope).
  std::optional<QRectF> TextClip;

  // Measurement in page twips; a text with line breaks measures its widest
  // line and all its lines. An empty text is one line high and 0 wide.
  double TextWidth(const QString& text);
  double TextHeight(const QString& text);
  // Height of one line of the current font in page twips.
  double lineHeight();
  // A line of text as drawn from CurrentY in the current font, where other
  // fonts draw the characters it lacks, in twips below the line's top: the
  // top and bottom of its glyphs, and the bottom of the fonts that draw them;
  // in twips right of its start, the left and right of its glyphs; and its
  // baseline, the current font's ascent.
  struct TextExtent {
    double inkTop = 0, inkBottom = 0, lineBottom = 0;
    double inkLeft = 0, inkRight = 0;
    double baseline = 0;
  };
  TextExtent textExtent(const QString& text);
  // The height of the line the text really takes: the bottom of the fonts
  // that draw it, or, where that lies deeper than its glyphs need (a face
  // whose line makes room for marks the text does not have), 0.3 em under
  // its glyphs. In a font that draws every character of the text itself and
  // needs its depth, the font's own line.
  double textLineHeight(const QString& text);
  // The font's pixel size in twips as measured and drawn.
  double fontTwips() const;

  void Print(const QString& text = QString(), bool stayOnLine = false);
  // Draws without moving CurrentY; with advance, CurrentX moves past the text.
  void APIPrint(const QString& text, bool advance);

  void Line(double x1, double y1, double x2, double y2, uint32_t color, LineMode mode = LineMode::Line,
            bool relativeStart = false, bool relativeEnd = false);
  // "Line -(x2, y2)": from the current position.
  void LineTo(double x2, double y2, uint32_t color) { Line(CurrentX, CurrentY, x2, y2, color); }
  // A circle outline in the colour, filled by FillStyle/FillColor; the current
  // position becomes the centre.
  void Circle(double x, double y, double radius, uint32_t color);
  // Draws the picture stretched into the rectangle. tag names its source for
  // the recording target.
  void PaintPicture(const QImage& picture, double x, double y, double width, double height,
                    const QString& tag = QString());

  // Draws the text at the current position turned counter-clockwise by the
  // angle (degrees); the position does not move.
  void PrintRotated(const QString& text, double angle);

  // Whether a font family of this name is installed (no substitute).
  static bool fontInstalled(const QString& name);
  // How many texts have been painted from the glyphs shaped when they were
  // first painted, rather than shaped again (for the tests).
  static int shapedTextDrawsForTests();

  // A font with its metrics and measurements, kept per thread.
  struct ResolvedFont;

 protected:
  DrawTarget(Kind kind, double pageWidthTwips, double pageHeightTwips, double pixelsPerTwip, double fontZoom);

  const ResolvedFont& resolved();
  double penTwips() const;
  // The pen of a line in the colour: DrawWidth and DrawStyle in force.
  QPen penFor(uint32_t color) const;

  // Back-end primitives, all in page twips.
  virtual void drawText(double x, double y, const QString& text, double width, bool viaApi, double angle) = 0;
  virtual void drawLine(double x1, double y1, double x2, double y2, uint32_t color) = 0;
  virtual void drawBox(double x1, double y1, double x2, double y2, uint32_t color, bool outline,
                       bool fill, uint32_t fillColor) = 0;
  virtual void drawCircle(double x, double y, double r, uint32_t color, bool fill, uint32_t fillColor) = 0;
  virtual void drawPicture(const QImage& picture, double x, double y, double w, double h,
                           const QString& tag) = 0;

  Kind kind_;
  double pageW_, pageH_;
  double pxPerTwip_;
  double fontZoom_;

 private:
  const ResolvedFont* resolved_ = nullptr;
  TargetFont resolvedFor_;
  bool fontDirty_ = true;
  void printLine(const QString& line, bool stayOnLine);
};

// One primitive's painting on a painter scaled to the page's twips.
using PaintCommand = std::function<void(QPainter&)>;

// Back-ends that paint through a QPainter scaled from twips to device pixels.
// Each primitive becomes one painting command that holds all it paints with
// (font, pen, colours, pictures), so that it can also run later, on another
// thread (PagePainting).
class PainterTarget : public DrawTarget {
 protected:
  using DrawTarget::DrawTarget;
  virtual QPainter& painter() = 0;
  // Runs the command on the painter; a recording target keeps it instead.
  virtual void paint(PaintCommand command) { command(painter()); }
  void drawText(double x, double y, const QString& text, double width, bool viaApi, double angle) override;
  void drawLine(double x1, double y1, double x2, double y2, uint32_t color) override;
  void drawBox(double x1, double y1, double x2, double y2, uint32_t color, bool outline, bool fill,
               uint32_t fillColor) override;
  void drawCircle(double x, double y, double r, uint32_t color, bool fill, uint32_t fillColor) override;
  void drawPicture(const QImage& picture, double x, double y, double w, double h, const QString& tag) override;
};

// The painting of a page picture, recorded by an ImageTarget to be done later:
// an export draws each page on its own thread and leaves the painting to the
// threads that code the pages. The result is the same picture, byte for byte.
class PagePainting {
 public:
  bool isEmpty() const { return commands_.empty(); }
  // Paints the page on picture, a picture of the size the target had, on any
  // thread; a picture not white already is made white first, as a page
  // picture is before its page is drawn.
  void paint(QImage& picture, bool white) const;
  // The page painted on a page picture of this size taken now (newPageImage);
  // null when no memory could be had for one.
  QImage paintedPicture(QSize size) const;

 private:
  friend class ImageTarget;
  double pxPerTwip_ = 1;
  std::vector<PaintCommand> commands_;
};

// Back-end over a QImage (Format_RGB32): the screen's page pictures and
// export pictures. The image is zoom x the page in screen pixels.
class ImageTarget : public PainterTarget {
 public:
  // The image size for a page at this zoom.
  static QSize imageSize(double pageWidthTwips, double pageHeightTwips, double zoom);
  // Paints on image (not owned); fontZoom is the zoom the font sizes carry.
  ImageTarget(QImage* image, double pageWidthTwips, double pageHeightTwips, double zoom);
  ~ImageTarget() override;
  // Fills the whole image white (a fresh page).
  void clear(uint32_t bgr = 0xFFFFFF);
  // Ends painting (also done by the destructor).
  void finish();
  QImage* image() const { return image_; }
  // From now on nothing is painted on the image: what would be is recorded,
  // to be painted later by takePainting()'s PagePainting::paint.
  void recordPainting();
  // The painting recorded so far (null when not recording); recording goes
  // on afresh.
  std::shared_ptr<const PagePainting> takePainting();

 protected:
  QPainter& painter() override;
  void paint(PaintCommand command) override;

 private:
  QImage* image_;
  std::unique_ptr<QPainter> painter_;
  std::shared_ptr<PagePainting> recording_;
};

// Back-end over a paged device (the print job's QPdfWriter): the full page,
// origin at the paper corner, font sizes as stored. Pages open lazily: the
// device's first page at the first drawing, a further page at the first
// drawing after newPage(), so an empty job gets no blank page.
class PrinterTarget : public PainterTarget {
 public:
  PrinterTarget(QPagedPaintDevice* device, double pageWidthTwips, double pageHeightTwips);
  ~PrinterTarget() override;
  void newPage();
  // Opens the next page now, so that a page with nothing drawn on it still
  // comes out (the print run's "Print an empty text").
  void openPage() { painter(); }
  void finish();
  int pagesStarted() const { return pages_; }

 protected:
  QPainter& painter() override;

 private:
  QPagedPaintDevice* device_;
  std::unique_ptr<QPainter> painter_;
  int pages_ = 0;
  bool pendingPage_ = false;
};

// One logged drawing operation, in page twips.
struct DrawRecord {
  enum Type { Text, Line, Box, Circle, Picture } type = Text;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // text and pictures: left, top, right, bottom
  QString text;                            // text, or the picture's tag
  bool viaApi = false;                     // text drawn by APIPrint
  double angle = 0;                        // degrees counter-clockwise (rotated text)
  TargetFont font;                         // font as set (text only)
  double fontTwips = 0;                    // pixel size in twips the text was measured with
  double inkTop = 0, inkBottom = 0;        // text: the top and bottom of its glyphs as drawn
  double inkLeft = 0, inkRight = 0;        // text: the left and right of its glyphs as drawn
  QRectF clip;                             // text: the rectangle it is cut to (TextClip); empty when whole
  uint32_t color = 0;
  bool filled = false;
  uint32_t fillColor = 0;
  int drawWidth = 1;                       // device pixels
  double penTwips = 0;
  int drawStyle = 0;
  QSize pictureSize;
  double width() const { return x2 - x1; }
  double height() const { return y2 - y1; }
};

// Logs every text, line, box, circle and picture; draws nothing. It stands in
// for the screen at a zoom (Kind::Picture) or a printer of some resolution.
class RecordingTarget : public DrawTarget {
 public:
  static RecordingTarget screen(double pageWidthTwips, double pageHeightTwips, double zoom);
  static RecordingTarget printer(double pageWidthTwips, double pageHeightTwips, int dpi);
  QVector<DrawRecord> records;
  QVector<DrawRecord> texts() const;

 protected:
  using DrawTarget::DrawTarget;
  void drawText(double x, double y, const QString& text, double width, bool viaApi, double angle) override;
  void drawLine(double x1, double y1, double x2, double y2, uint32_t color) override;
  void drawBox(double x1, double y1, double x2, double y2, uint32_t color, bool outline, bool fill,
               uint32_t fillColor) override;
  void drawCircle(double x, double y, double r, uint32_t color, bool fill, uint32_t fillColor) override;
  void drawPicture(const QImage& picture, double x, double y, double w, double h, const QString& tag) override;

 private:
  DrawRecord base(DrawRecord::Type t) const;
};

// Clips the target's text to a rectangle (within the one set before, if
// any) while it lives.
class TextClipScope {
 public:
  TextClipScope(DrawTarget& target, const QRectF& clip);
  ~TextClipScope();
  TextClipScope(const TextClipScope&) = delete;
  TextClipScope& operator=(const TextClipScope&) = delete;

 private:
  DrawTarget& target_;
  std::optional<QRectF> before_;
};

// The page-element text operations of the main window, on any target.
// APIPrint and getTextWidthAPI are the same measurement as TextWidth.
void APIPrint(DrawTarget& target, const QString& text, bool advance);
double getTextWidthAPI(DrawTarget& target, const QString& text);
// Rotated text at the current position in the current font (not underlined
// or struck out); the position does not move.
void PrintRotatedText(DrawTarget& target, const QString& text, float angle);
// The older form: the point size taken as the font height in device pixels,
// underline and strike-out as the font has them.
void PrintRotatedTextOld(DrawTarget& target, const QString& text, float angle);

}  // namespace dw
