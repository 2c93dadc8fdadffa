#include "ui/LanguagePage.h"

#include "texts/PageTexts.h"
#include "ui/Controls.h"
#include "ui/PageFooter.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

TLanguagePage::TLanguagePage(QWidget* Parent)
    : TPageWidget(Parent), LanguageGroup(NewGroup(QStringLiteral("gbLanguage"), this)),
      EnglishButton(NewRadio(QStringLiteral("rbEnglish"), LanguageGroup)),
      GermanButton(NewRadio(QStringLiteral("rbDeutsch"), LanguageGroup)),
      DutchButton(NewRadio(QStringLiteral("rbDutch"), LanguageGroup)),
      FrenchButton(NewRadio(QStringLiteral("rbFrance"), LanguageGroup)),
      PolishButton(NewRadio(QStringLiteral("rbPolsky"), LanguageGroup)),
      SwedishButton(NewRadio(QStringLiteral("rbSwedish"), LanguageGroup)),
      DanishButton(NewRadio(QStringLiteral("rbDanish"), LanguageGroup)),
      FinnishButton(NewRadio(QStringLiteral("rbFinnish"), LanguageGroup)),
      ItalianButton(NewRadio(QStringLiteral("rbItalian"), LanguageGroup)),
      SpanishButton(NewRadio(QStringLiteral("rbSpanish"), LanguageGroup)),
      CzechButton(NewRadio(QStringLiteral("rbCheckish"), LanguageGroup)),
      NorwegianButton(NewRadio(QStringLiteral("rbNorwegian"), LanguageGroup)),
      LanguageButtons{{{EnglishButton, ENGLISH},
                       {GermanButton, GERMAN},
                       {DutchButton, DUTCH},
                       {FrenchButton, FRENCH},
                       {PolishButton, POLISH},
                       {SwedishButton, SWEDISH},
                       {DanishButton, DANISH},
                       {FinnishButton, FINNISH},
                       {ItalianButton, ITALIAN},
                       {SpanishButton, SPANISH},
                       {CzechButton, CZECH},
                       {NorwegianButton, NORWEGIAN}}} {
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

QRadioButton* TLanguagePage::ButtonFor(int LanguageNumber) const {
    for (const TLanguageButton& entry : LanguageButtons)
        if (entry.Language == LanguageNumber && HasTextTables(entry.Language))
            return entry.Button;
    return EnglishButton;
}

void TLanguagePage::ShowEditionLanguages(bool USEdition) {
    for (const TLanguageButton& entry : LanguageButtons) {
        const bool inEdition =
            !USEdition || entry.Button == EnglishButton || entry.Button == SpanishButton;
        entry.Button->setVisible(inEdition && HasTextTables(entry.Language));
    }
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
    const int buttonHeight = std::max(17, EnglishButton->sizeHint().height());
    EnglishButton->setGeometry(32, 40, 161, buttonHeight);
    SpanishButton->setGeometry(256, 40, 161, buttonHeight);
    LanguageGroup->setGeometry(232, 258, 441, std::max(97, 40 + buttonHeight + 24));
    // Keep the page large enough that the footer stays clear of the group.
    const QWidget* footer = LanguagePageRights->parentWidget();
    setMinimumSize(LanguageGroup->geometry().right() + 12,
                   LanguageGroup->geometry().bottom() + 24 + footer->sizeHint().height());
}
