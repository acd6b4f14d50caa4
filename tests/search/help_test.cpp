#include "platform/product.h"
#include "support/MainWindowTest.h"

namespace {

class HelpTest : public MainWindowTest {
protected:
    QString guide()
    {
        QString text;
        main.inDialog("mAideGuide", [&](const Driver& dialog) {
            EXPECT_TRUE(dialog.window().isMaximized());
            text = dialog.text("tInfo");
            dialog.picture("fAide");
            dialog.typeKeys("griffonnage");
        });
        return text;
    }
};

TEST_F(HelpTest, OpensWithNoBaseAndKeepsNothingThatIsTyped)
{
    const QString text = guide();
    EXPECT_TRUE(text.startsWith("Corbelune - version : " + product::version() + "\n---"));
    EXPECT_TRUE(text.endsWith("sauvegardez régulièrement vos bases."));
    EXPECT_FALSE(text.contains('%'));
    EXPECT_EQ(guide(), text);
}

} // namespace
