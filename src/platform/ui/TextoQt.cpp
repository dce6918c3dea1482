#include "platform/ui/TextoQt.h"

QString aQString(std::string_view t) {
    QString r;
    r.reserve(static_cast<qsizetype>(t.size()));
    for (char c : t) r.append(QChar(static_cast<char16_t>(cp1252::AUnicode(static_cast<unsigned char>(c)))));
    return r;
}

QString aQStringLineas(std::string_view t) {
    QString r = aQString(t);
    r.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return r;
}

unsigned char deQChar(QChar c) {
    int b = cp1252::DeUnicode(c.unicode());
    return b < 0 ? '?' : static_cast<unsigned char>(b);
}

Texto deQString(const QString& s) {
    Texto r;
    r.reserve(static_cast<std::size_t>(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i) {
        QChar c = s.at(i);
        // A character outside the basic plane is one pair of surrogates: one "?".
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
        r.push_back(static_cast<char>(deQChar(c)));
    }
    return r;
}
