// The closing message of a PDF export names the reader's download address
// only when one is set.
#include "ExportFixture.h"
#include "ScriptedResponder.h"
#include "export/PageExport.h"
#include "platform/SettingsStore.h"

using namespace dw;
using namespace dw::test;

TEST_F(ExportTest, PdfMessageLeavesOutAnEmptyDownloadAddress) {
  doc().CalenderType = 0;
  struct Case { const char* address; const char* ending; };
  const Case cases[] = {{"", "This may be viewed with Acrobat Reader."},
                        {"   ", "This may be viewed with Acrobat Reader."},
                        {"https://reader.example/get", "This may be viewed with Acrobat Reader. \r\n"
                                                       "[available to download from https://reader.example/get]."}};
  int n = 0;
  for (const Case& c : cases) {
    // An address of blanks only has to count as none, like the empty one.
    saveSetting(QStringLiteral("Preferences"), QStringLiteral("PDFReaderAddress"), QString::fromLatin1(c.address));
    TestHost host;
    ScriptedDialogs dialogs;
    ScriptedResponder responder;
    // Gives message1.pdf to message3.pdf, so no case meets the file of the case before.
    dialogs.saveFiles = {dir + QStringLiteral("/message%1.pdf").arg(++n)};
    responder.answer(vbNo);  // keep the zoom
    responder.answer(vbNo);  // do not view
    ASSERT_TRUE(mnuExportMultipage_Click(host)) << c.address;
    const MessageRequest& done = responder.messages.last();
    ASSERT_EQ(done.title, QStringLiteral("PDF Calendar"));
    // Keeps what stands before the "If Acrobat" paragraph, so that endsWith looks at the end of
    // the viewing sentence. Without that paragraph section() returns the whole text.
    const QString text = done.text.section(QStringLiteral("\r\n\r\nIf Acrobat"), 0, 0);
    EXPECT_TRUE(text.endsWith(QString::fromLatin1(c.ending))) << text.toStdString();
    // An empty address put into the bracketed sentence would leave "from ]" behind.
    EXPECT_FALSE(text.contains(QLatin1String("from ]"))) << text.toStdString();
  }
}
