// The design fonts map to fonts with their widths, so that the windows'
// texts fit the controls they were laid out for.

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <utility>

#include "ui/reportwindows.h"
#include "ui/settingsdialogs.h"
#include "ui_support.h"

namespace {

class DesignFontsTest : public ProgramTest {};

TEST_F(DesignFontsTest, DesignFontsTakeTheirMetricCompatibleFonts) {
    for (const auto& [design, installed] :
         {std::pair{"Arial", "Liberation Sans"}, std::pair{"Times New Roman", "Liberation Serif"},
          std::pair{"Courier New", "Liberation Mono"}}) {
        if (!QFontDatabase::hasFamily(installed)) GTEST_SKIP() << installed << " is not installed";
        EXPECT_EQ(QFontInfo(DesignFont(design, 13)).family(), installed);
    }
}

TEST_F(DesignFontsTest, TextsFitTheControlsTheyWereLaidOutFor) {
    if (!QFontDatabase::hasFamily("Liberation Sans"))
        GTEST_SKIP() << "fonts-liberation is not installed";
    const QLabel* rigged = form().infoLabel();
    EXPECT_LE(rigged->fontMetrics().horizontalAdvance("This game is rigged!"), rigged->width());

    // The extended report's headings, drawn 2 pixels in, in their columns.
    const QFontMetrics grid = windows().ReportExtended->grid()->fontMetrics();
    for (const auto& [heading, width] :
         {std::pair{"Resultant hands", 94}, std::pair{"% Deals", 70}, std::pair{"Res. Odds", 94},
          std::pair{"Winning hands", 94}, std::pair{"% Res. hands", 70},
          std::pair{"Winning odds", 94}})
        EXPECT_LE(grid.horizontalAdvance(heading) + 2, width) << heading;

    pv().EnlargePlayersInfo = 1;
    form().PlaceInfoList(1);
    const PlyrInfoList* list = form().InfoList(1);
    EXPECT_LE(list->fontMetrics().horizontalAdvance("Full House Kings") + 1, list->width());

    // Action Control's first column stays clear of the second.
    const TDlgActionControl* action = windows().DlgActionControl;
    const QLabel* deals = nullptr;
    for (const QLabel* l : action->findChildren<QLabel*>())
        if (l->text() == "Deals per 1/2 hour in live game") deals = l;
    ASSERT_NE(deals, nullptr);
    EXPECT_LE(action->TurnAllUp->x() + action->TurnAllUp->sizeHint().width(), deals->x());
}

}  // namespace
