// The start tags of an HTML file as a browser's tokenizer reads them, with their attribute names
// and values: what a page will run is what its tags carry, whatever the text looked like to the
// program that wrote it. Follows the tokenizer states of the HTML standard that decide where a tag
// and an attribute begin and end (line ends normalised to LF first; blanks are tab, LF, form feed
// and space; comments, doctypes and the contents of raw-text elements hold no tags); character
// references in values are left as written.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace html_tags {

struct Tag {
    std::string name;                                        // lower case
    std::vector<std::pair<std::string, std::string>> attributes;   // names lower case, first of a name

    bool Has(std::string_view attribute) const
    {
        for (const auto& [name, value] : attributes)
            if (name == attribute)
                return true;
        return false;
    }
};

namespace detail {

inline bool IsBlank(char c) { return c == '\t' || c == '\n' || c == '\f' || c == ' '; }
inline bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline char Lower(char c) { return c >= 'A' && c <= 'Z' ? (char)(c | 0x20) : c; }

inline std::string Normalised(std::string_view html)
{
    std::string text;
    text.reserve(html.size());
    for (size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '\r') {
            text += '\n';
            if (i + 1 < html.size() && html[i + 1] == '\n')
                ++i;
        } else {
            text += html[i];
        }
    }
    return text;
}

// Reads the tag whose name starts at i (after "<" or "</"); i ends after its ">" (or at the end,
// where an unfinished tag is no tag). Returns whether the tag was complete.
inline bool ReadTag(const std::string& text, size_t& i, Tag& tag)
{
    const size_t n = text.size();
    while (i < n && !IsBlank(text[i]) && text[i] != '/' && text[i] != '>')
        tag.name += Lower(text[i++]);
    auto add = [&](std::string name, std::string value) {
        if (!tag.Has(name))
            tag.attributes.emplace_back(std::move(name), std::move(value));
    };
    for (;;) {
        // Before an attribute name; a "/" not before ">" counts as a blank.
        while (i < n && (IsBlank(text[i]) || (text[i] == '/' && (i + 1 >= n || text[i + 1] != '>'))))
            ++i;
        if (i < n && text[i] == '/')
            ++i;
        if (i >= n)
            return false;
        if (text[i] == '>') {
            ++i;
            return true;
        }
        std::string name(1, Lower(text[i++]));   // a leading "=" belongs to the name
        while (i < n && !IsBlank(text[i]) && text[i] != '/' && text[i] != '>' && text[i] != '=')
            name += Lower(text[i++]);
        while (i < n && IsBlank(text[i]))
            ++i;
        if (i >= n || text[i] != '=') {
            add(std::move(name), std::string());
            continue;
        }
        ++i;
        while (i < n && IsBlank(text[i]))
            ++i;
        if (i >= n)
            return false;
        std::string value;
        if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i++];
            const size_t end = text.find(quote, i);
            if (end == std::string::npos)
                return false;
            value = text.substr(i, end - i);
            i = end + 1;
        } else {
            while (i < n && !IsBlank(text[i]) && text[i] != '>')
                value += text[i++];
        }
        add(std::move(name), std::move(value));
    }
}

inline bool HoldsRawText(const std::string& name)
{
    for (const char* raw : {"title", "textarea", "style", "xmp", "iframe", "noembed", "noframes", "script", "noscript"})
        if (name == raw)
            return true;
    return false;
}

// The position after the end tag of a raw-text element whose contents start at i.
inline size_t AfterRawText(const std::string& text, size_t i, const std::string& name)
{
    for (size_t at = text.find("</", i); at != std::string::npos; at = text.find("</", at + 2)) {
        size_t j = at + 2;
        size_t k = 0;
        while (k < name.size() && j < text.size() && Lower(text[j]) == name[k])
            ++j, ++k;
        if (k == name.size() && j < text.size() && (IsBlank(text[j]) || text[j] == '/' || text[j] == '>'))
            return at;
    }
    return text.size();
}

} // namespace detail

inline std::vector<Tag> StartTags(std::string_view html)
{
    using namespace detail;
    const std::string text = Normalised(html);
    std::vector<Tag> tags;
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos) {
        ++i;
        if (i >= text.size())
            break;
        if (text.compare(i, 3, "!--") == 0) {
            const size_t body = i + 3;
            if (text.compare(body, 1, ">") == 0 || text.compare(body, 2, "->") == 0) {
                i = text.find('>', body) + 1;
                continue;
            }
            const size_t end = text.find("-->", body);
            i = end == std::string::npos ? text.size() : end + 3;
        } else if (text[i] == '!' || text[i] == '?' || (text[i] == '/' && i + 1 < text.size() && !IsAlpha(text[i + 1]))) {
            // Doctype, bogus comment, or "</" not before a letter.
            const size_t end = text.find('>', i);
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (text[i] == '/') {
            Tag end;
            ++i;
            ReadTag(text, i, end);
        } else if (IsAlpha(text[i])) {
            Tag tag;
            if (!ReadTag(text, i, tag))
                break;
            if (HoldsRawText(tag.name))
                i = AfterRawText(text, i, tag.name);
            tags.push_back(std::move(tag));
        }
    }
    return tags;
}

} // namespace html_tags
