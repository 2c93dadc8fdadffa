#pragma once

#include <QString>

// A font of a printed page as the layout names it, and the sizes its texts take on the page
// being printed. The layouts are pure functions of these sizes; the printer and the PDF writer
// measure them on their own paint device.

struct TPrintFont {
    QString Family;
    qreal PointSize = 0; // fractional once a table is set smaller to fit its page
    bool Bold = false;
    bool operator==(const TPrintFont&) const = default;
};

// The sizes of texts in a font on the page being printed, in the page's device units.
class TTextMetrics {
public:
    virtual ~TTextMetrics() = default;
    // The height of a line of text ("A") in the font.
    virtual int TextHeight(const TPrintFont& Font) const = 0;
    // Unrounded, so that texts measured to stand apart never touch once drawn.
    virtual qreal TextWidth(const TPrintFont& Font, const QString& Text) const = 0;
};
