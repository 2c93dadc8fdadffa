/*
 * Parses and writes the registry-export text a TSettingsTree holds, and searches it by key path
 * and value name without regard to letter case. Parse decodes UTF-8 and then reads one line at a
 * time. A header line opens the current key through CreateKey; a value line is split by ReadQuoted
 * and ReadData and stored with Set. ToBytes writes the keys in their order, escaping text through
 * Quoted and integers as eight hexadecimal digits, so Parse reads its output back unchanged.
 * HoldsKey and DeleteKeyTree count every key below a path as part of it.
 */
#include "settings/SettingsTree.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

bool SameName(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Matched in any letter case on reading, written as spelled here.
const QLatin1StringView IntegerPrefix("dword:");

// Number conversions also take a sign, blanks and "0x"; only plain digits belong to a value.
bool IsPlainHex(QStringView digits) {
    // An empty run fails, so "dword:" with no digits is refused; "0x1f" fails on the 'x'.
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f');
    });
}

// Reads the quoted text that starts at `pos`, undoing its escapes, and leaves `pos` just past
// the closing quote.
std::optional<QString> ReadQuoted(QStringView line, qsizetype& pos) {
    if (pos >= line.size() || line[pos] != u'"')
        return std::nullopt;
    QString text;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return text;
        }
        if (c != u'\\') {
            text += c;
            continue;
        }
        // A backslash as the last character of the line has nothing to escape.
        if (++pos >= line.size())
            return std::nullopt;
        switch (line[pos].unicode()) {
        case u'\\':
            text += u'\\';
            break;
        case u'"':
            text += u'"';
            break;
        case u'n':
            text += u'\n';
            break;
        case u'r':
            text += u'\r';
            break;
        case u't':
            text += u'\t';
            break;
        case u'u': {
            const QStringView digits = line.mid(pos + 1, 4);
            if (digits.size() != 4 || !IsPlainHex(digits))
                return std::nullopt;
            text += QChar(char16_t(digits.toUInt(nullptr, 16)));
            pos += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return std::nullopt; // no closing quote
}

void SkipBlanks(QStringView line, qsizetype& pos) {
    while (pos < line.size() && (line[pos] == u' ' || line[pos] == u'\t'))
        ++pos;
}

std::optional<TStoreData> ReadData(QStringView line, qsizetype pos) {
    if (pos < line.size() && line[pos] == u'"') {
        std::optional<QString> text = ReadQuoted(line, pos);
        // After the closing quote only blanks may follow, so "a" x is refused.
        SkipBlanks(line, pos);
        if (!text || pos != line.size())
            return std::nullopt;
        return *text;
    }
    QStringView rest = line.mid(pos);
    if (!rest.startsWith(IntegerPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView digits = rest.mid(IntegerPrefix.size());
    // At most eight digits keeps the value within 32 bits: "fffffffd" reads as 4294967293, and the
    // cast gives -3.
    if (!IsPlainHex(digits) || digits.size() > 8)
        return std::nullopt;
    return static_cast<int32_t>(digits.toUInt(nullptr, 16));
}

// A raw control character cannot come from a file this program wrote (they are escaped), so
// it marks a damaged file.
bool HasControlCharacter(QStringView line) {
    return std::any_of(line.begin(), line.end(),
                       [](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
}

QString Quoted(const QString& text) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            quoted += QLatin1StringView("\\\\");
            break;
        case u'"':
            quoted += QLatin1StringView("\\\"");
            break;
        case u'\n':
            quoted += QLatin1StringView("\\n");
            break;
        case u'\r':
            quoted += QLatin1StringView("\\r");
            break;
        case u'\t':
            quoted += QLatin1StringView("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                quoted += c;
        }
    }
    return quoted + u'"';
}

} // namespace

// An empty path or one of backslashes only gives an empty text, which Parse refuses as a header.
QString NormalKeyPath(const QString& path) {
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

const TStoreData* TStoreKey::Find(const QString& name) const {
    for (const TStoreValue& value : Values)
        if (SameName(value.Name, name))
            return &value.Data;
    return nullptr;
}

// A name already present in any letter case keeps its spelling and position and takes the new
// data; a new name is appended.
void TStoreKey::Set(const QString& name, const TStoreData& data) {
    for (TStoreValue& value : Values)
        if (SameName(value.Name, name)) {
            value.Data = data;
            return;
        }
    Values.append({name, data});
}

std::optional<TSettingsTree> TSettingsTree::Parse(const QByteArray& bytes) {
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder(bytes);
    // One undecodable byte sequence makes the whole file unreadable.
    if (decoder.hasError())
        return std::nullopt;

    TSettingsTree tree;
    TStoreKey* current = nullptr;
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Trimming removes the '\r' of CR LF line ends, so both line ends read alike before the
        // control-character check.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (HasControlCharacter(line))
            return std::nullopt;
        if (line.startsWith(u'[')) {
            // "[\Software\X\]" gives "Software\X". A header not closed by ']' or with an empty
            // path is refused; a repeated header reopens the key it names.
            const QString path = NormalKeyPath(line.mid(1, line.size() - 2).toString());
            if (!line.endsWith(u']') || path.isEmpty())
                return std::nullopt;
            // current is used only until the next header, because CreateKey's append may move keys
            // already held in the list.
            current = &tree.CreateKey(path);
            continue;
        }
        qsizetype pos = 0;
        const std::optional<QString> name = ReadQuoted(line, pos);
        SkipBlanks(line, pos);
        // A value before any header, or a line without a quoted name followed by '=', refuses the
        // file.
        if (!current || !name || pos >= line.size() || line[pos] != u'=')
            return std::nullopt;
        ++pos;
        SkipBlanks(line, pos);
        const std::optional<TStoreData> data = ReadData(line, pos);
        if (!data)
            return std::nullopt;
        // A value given twice keeps the later data.
        current->Set(*name, *data);
    }
    return tree;
}

// Keys are separated by a blank line. An integer is written as the eight-digit bit pattern of its
// unsigned form, so -3 becomes dword:fffffffd.
QByteArray TSettingsTree::ToBytes() const {
    QString text;
    for (const TStoreKey& key : Keys) {
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + key.Path + QLatin1StringView("]\n");
        for (const TStoreValue& value : key.Values) {
            text += Quoted(value.Name) + u'=';
            if (const QString* str = std::get_if<QString>(&value.Data))
                text += Quoted(*str);
            else
                text += IntegerPrefix + QStringLiteral("%1").arg(
                                            static_cast<uint32_t>(std::get<int32_t>(value.Data)), 8,
                                            16, QLatin1Char('0'));
            text += u'\n';
        }
    }
    return text.toUtf8();
}

// The trailing backslash keeps "Software\Kyl" from matching "Software\Kylvane".
bool TSettingsTree::HoldsKey(const QString& path) const {
    const QString normal = NormalKeyPath(path);
    const QString below = normal + u'\\';
    return std::any_of(Keys.begin(), Keys.end(), [&](const TStoreKey& key) {
        return SameName(key.Path, normal) || key.Path.startsWith(below, Qt::CaseInsensitive);
    });
}

const TStoreKey* TSettingsTree::FindKey(const QString& path) const {
    const QString normal = NormalKeyPath(path);
    for (const TStoreKey& key : Keys)
        if (SameName(key.Path, normal))
            return &key;
    return nullptr;
}

TStoreKey* TSettingsTree::FindKey(const QString& path) {
    // Shares the const search so both overloads match alike.
    return const_cast<TStoreKey*>(std::as_const(*this).FindKey(path));
}

TStoreKey& TSettingsTree::CreateKey(const QString& path) {
    // A key found in any letter case is returned as it is, so a path is never held twice.
    if (TStoreKey* key = FindKey(path))
        return *key;
    Keys.append({NormalKeyPath(path), {}});
    return Keys.last();
}

// Same prefix rule as HoldsKey: "A" removes "A" and "A\B" but not "AB".
void TSettingsTree::DeleteKeyTree(const QString& path) {
    const QString normal = NormalKeyPath(path);
    const QString below = normal + u'\\';
    Keys.removeIf([&](const TStoreKey& key) {
        return SameName(key.Path, normal) || key.Path.startsWith(below, Qt::CaseInsensitive);
    });
}
