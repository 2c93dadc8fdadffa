#include "ui/LanguagePage.h"

#include "texts/LanguageLocale.h"
#include "texts/PageTexts.h"
#include "ui/Controls.h"
#include "ui/PageFooter.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

TLanguagePage::TLanguagePage(QWidget* Parent)
    : TPageWidget(Parent), LanguageGroup(NewGroup(QStringLiteral("gbLanguage"), this)) {
    // The buttons in the order of their caption keys, each with its object name.
    constexpr struct {
        TLanguageType Language;
        const char* Name;
    } buttons[]{{ENGLISH, "rbEnglish"}, {GERMAN, "rbDeutsch"},  {DUTCH, "rbDutch"},
                {FRENCH, "rbFrance"},   {POLISH, "rbPolsky"},   {SWEDISH, "rbSwedish"},
                {DANISH, "rbDanish"},   {FINNISH, "rbFinnish"}, {ITALIAN, "rbItalian"},
                {SPANISH, "rbSpanish"}, {CZECH, "rbCheckish"},  {NORWEGIAN, "rbNorwegian"}};
    static_assert(std::size(buttons) == std::tuple_size_v<decltype(LanguageButtons)>);
    for (std::size_t i = 0; i < std::size(buttons); ++i)
        LanguageButtons[i] = {NewRadio(QLatin1String(buttons[i].Name), LanguageGroup),
                              buttons[i].Language};

    // One column; a language the edition does not offer leaves no gap.
    auto* column = new QVBoxLayout(LanguageGroup);
    column->setContentsMargins(32, 16, 48, 16);
    for (const TLanguageButton& entry : LanguageButtons) {
        column->addWidget(entry.Button);
        connect(entry.Button, &QRadioButton::toggled, this,
                [this, language = entry.Language](bool selected) {
                    if (selected)
                        emit LanguageSelected(language);
                });
    }

    auto* footer = new TPageFooter(QStringLiteral("lbPage5CpyRights"),
                                   QStringLiteral("pnlEngineeringSuccessPage5"), this);
    LanguagePageRights = footer->Rights;
    LanguagePageSlogan = footer->Slogan;

    auto* page = new QVBoxLayout(this);
    page->addStretch(2);
    page->addWidget(LanguageGroup, 0, Qt::AlignHCenter);
    page->addStretch(3);
    page->addWidget(footer);
}

QRadioButton* TLanguagePage::Button(TLanguageType Language) const {
    for (const TLanguageButton& entry : LanguageButtons)
        if (entry.Language == Language)
            return entry.Button;
    return LanguageButtons.front().Button;
}

QRadioButton* TLanguagePage::ButtonFor(int LanguageNumber) const {
    for (const TLanguageButton& entry : LanguageButtons)
        if (entry.Language == LanguageNumber && HasTextTables(entry.Language))
            return entry.Button;
    return Button(ENGLISH);
}

void TLanguagePage::ShowEditionLanguages(bool USEdition) {
    for (const TLanguageButton& entry : LanguageButtons)
        entry.Button->setVisible(EditionOffersLanguage(entry.Language, USEdition));
    if (USEdition)
        PlaceUSLanguageGroup();
}

void TLanguagePage::PlaceUSLanguageGroup() {
    // The US group has a fixed place on the page and fixed places for its two buttons, so it
    // leaves the layouts. The heights grow where the font needs more than the fixed 17 pixels.
    if (QLayout* column = LanguageGroup->layout()) {
        layout()->removeWidget(LanguageGroup);
        delete column;
    }
    const int buttonHeight = std::max(17, Button(ENGLISH)->sizeHint().height());
    Button(ENGLISH)->setGeometry(32, 40, 161, buttonHeight);
    Button(SPANISH)->setGeometry(256, 40, 161, buttonHeight);
    LanguageGroup->setGeometry(232, 258, 441, std::max(97, 40 + buttonHeight + 24));
    // Keep the page large enough that the footer stays clear of the group.
    const QWidget* footer = LanguagePageRights->parentWidget();
    setMinimumSize(LanguageGroup->geometry().right() + 12,
                   LanguageGroup->geometry().bottom() + 24 + footer->sizeHint().height());
}
