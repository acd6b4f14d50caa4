#pragma once

#include "platform/desktop.h"

#include <QUrl>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <concepts>
#include <optional>
#include <string>

namespace mPublication {

/// Markup that stands in the source. It can only be made at compile time, so nothing read from a base can pass for it.
class Literal {
public:
    constexpr Literal() = default;
    consteval Literal(const char* text)
        : Literal(std::string_view(text))
    {
    }
    consteval explicit Literal(std::string_view text)
        : m_text(text)
        , m_plain(std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; }))
    {
    }

    std::string_view text() const { return m_text; }
    /// Whether it is one line of ASCII, which needs no conversion.
    bool isPlain() const { return m_plain; }

private:
    std::string_view m_text;
    bool m_plain = true;
};

/// A literal with a "{}" for each value; a wrong count does not compile. So that a raw string can show a page as it
/// will be, a line feed that opens it is dropped, and a backslash that ends a line joins the next one, less its indent.
template <std::size_t Slots>
struct Pattern {
    consteval Pattern(const char* text)
    {
        std::string_view rest(*text == '\n' ? text + 1 : text);
        for (std::size_t slot = 0; slot < Slots; ++slot) {
            const std::size_t end = rest.find("{}");
            if (end == rest.npos)
                throw "fewer slots than values";
            pieces[slot] = Literal(rest.substr(0, end));
            rest.remove_prefix(end + 2);
        }
        if (rest.find("{}") != rest.npos)
            throw "more slots than values";
        pieces[Slots] = Literal(rest);
    }

    std::array<Literal, Slots + 1> pieces;
};

/// So many blanks, as a value.
struct Indent {
    int blanks;
};

/// A number with zeros in front up to `digits` digits, as zeroPadded() writes it, as a value.
struct Zeros {
    qint64 number;
    int digits;
};

/// A piece of a page, in Windows-1252 with CR LF line ends.
///
/// Every value is escaped, fit for text and for an attribute in double quotes, unless it is itself Html or a Literal.
/// Null gives nothing.
class Html {
public:
    Html() = default;

    template <class... Values>
    explicit Html(const Pattern<sizeof...(Values)>& pattern, const Values&... values)
    {
        add(pattern, values...);
    }

    template <class... Values>
    Html& add(const Pattern<sizeof...(Values)>& pattern, const Values&... values)
    {
        auto piece = pattern.pieces.begin();
        append(*piece);
        ((append(values), append(*++piece)), ...);
        return *this;
    }

    /// The same, and ends the line.
    template <class... Values>
    Html& line(const Pattern<sizeof...(Values)>& pattern, const Values&... values)
    {
        add(pattern, values...).put("\r\n");
        return *this;
    }

    std::string_view bytes() const { return {m_bytes.data(), std::size_t(m_bytes.size())}; }

protected:
    void reserve(qsizetype size) { m_bytes.reserve(size); }
    qsizetype size() const { return m_bytes.size(); }
    /// Hands over the bytes made so far, and starts again from nothing.
    QByteArray take();

private:
    void append(const Html& markup) { put(markup.bytes()); }
    void append(const Literal& markup) { markup.isPlain() ? put(markup.text()) : appendLines(markup.text()); }
    void append(const QString& text);
    void append(const char* text) { append(QString(text)); }
    void append(Indent indent) { m_bytes.resize(m_bytes.size() + indent.blanks, ' '); }
    void append(Zeros padded);
    void append(std::integral auto number) { put(std::to_string(number)); }

    template <class T>
    void append(const std::optional<T>& value)
    {
        if (value)
            append(*value);
    }

    void put(std::string_view bytes) { m_bytes.append(bytes.data(), qsizetype(bytes.size())); }
    void appendLines(std::string_view utf8);
    void appendEncoded(std::string_view utf8);
    void appendSpecial(char32_t character);

    // A large site makes millions of cells and links: they must not each cost an allocation.
    QVarLengthArray<char, 256> m_bytes;
};

inline constexpr Literal Same_Window;
inline constexpr Literal New_Window = R"( target="_blank")";

/// A link to a page of the site.
template <class Content>
Html pageLink(const QString& fileName, const Content& content)
{
    return Html(R"(<a href="{}">{}</a>)", QString::fromLatin1(QUrl::toPercentEncoding(fileName)), content);
}

/// A link to an address that comes from a base. The content stands alone unless the address is http or https.
template <class Content>
Html webLink(const QString& address, const Content& content, Literal target = New_Window)
{
    return desktop::isWebAddress(address) ? Html(R"(<a href="{}"{}>{}</a>)", address, target, content)
                                          : Html("{}", content);
}

template <class Content>
Html mailLink(const std::optional<QString>& address, const Content& content, Literal target = Same_Window)
{
    return Html(R"(<a href="mailto:{}"{}>{}</a>)", address, target, content);
}

} // namespace mPublication
