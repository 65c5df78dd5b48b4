// SPDX-License-Identifier: MIT
#include "platform/ListItems.h"

#include <algorithm>

namespace vk {

AutomationError ListItems::outOfBounds() { return AutomationError(35600, QStringLiteral("Index out of bounds")); }

void ListItems::reserve(int count) { m_items.reserve(size_t(count)); m_byKey.reserve(count); }

namespace {

// Appends the case-folded form of `text`: the same folding Qt::CaseInsensitive comparisons use,
// code point by code point, with a shortcut for ASCII.
template <typename Out>
void appendFolded(Out& out, QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            out.push_back(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            out.push_back(QChar::highSurrogate(folded));
            out.push_back(QChar::lowSurrogate(folded));
            ++i;
        } else {
            out.push_back(char16_t(QChar::toCaseFolded(char32_t(c))));
        }
    }
}

// Sort keys by value. A value key starts below every text, a digit run is marked by a code unit
// that sorts where digits do; all other code units are below the surrogates, so a plain code
// unit comparison orders the keys.
constexpr char16_t ValueMark = u'\x01';
constexpr char16_t DigitRunMark = u'0';
constexpr int ValueChunkBits = 12;
constexpr int ValueChunks = 6; // 72 bits hold a 64-bit value
constexpr char16_t ValueChunkBase = 0x100;

template <typename Out>
void appendValue(Out& out, qint64 value)
{
    // Offset so that negative values come first, then written most significant chunk first.
    const quint64 ordered = quint64(value) ^ (quint64(1) << 63);
    out.push_back(ValueMark);
    for (int i = ValueChunks - 1; i >= 0; --i)
        out.push_back(char16_t(ValueChunkBase + ((ordered >> (i * ValueChunkBits)) & ((1u << ValueChunkBits) - 1))));
}

// The folded text with each run of ASCII digits written as a mark, the run's length without
// leading zeros, and those digits: a longer number sorts after a shorter one, equal lengths
// digit by digit.
template <typename Out>
void appendNatural(Out& out, QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype end = i;
        while (end < n && text[end].unicode() >= u'0' && text[end].unicode() <= u'9')
            ++end;
        if (end == i) {
            qsizetype next = i + 1;
            while (next < n && !(text[next].unicode() >= u'0' && text[next].unicode() <= u'9'))
                ++next;
            appendFolded(out, text.mid(i, next - i));
            i = next;
            continue;
        }
        qsizetype first = i;
        while (first + 1 < end && text[first].unicode() == u'0')
            ++first;
        out.push_back(DigitRunMark);
        out.push_back(char16_t(std::min<qsizetype>(end - first, ValueChunkBase - 1)));
        for (qsizetype d = first; d < end; ++d)
            out.push_back(text[d].unicode());
        i = end;
    }
}

} // namespace

template <typename Out>
void ListItems::appendSortKey(Out& out, const ListItem& item) const
{
    if (m_sortKind == SortKind::Text) {
        appendFolded(out, item.columnTextRef(m_sortColumn));
    } else if (const std::optional<qint64> value = item.columnValue(m_sortColumn)) {
        appendValue(out, *value);
    } else {
        appendNatural(out, item.columnTextRef(m_sortColumn));
    }
}

QString ListItems::sortKey(const ListItem& item) const
{
    QString key;
    appendSortKey(key, item);
    return key;
}

std::pair<int, int> ListItems::equalRange(const QString& key, int skip) const
{
    const bool descending = m_sortDescending;
    // Whether a sorts before b.
    const auto before = [descending](const QString& a, const QString& b) { return descending ? b < a : a < b; };
    const auto keyAt = [this, skip](int j) {
        return sortKey(*m_items[size_t(skip >= 0 && j >= skip ? j + 1 : j)]);
    };
    const int n = Count() - (skip >= 0 ? 1 : 0);
    int lo = 0;
    int hi = n;
    while (lo < hi) { // first position not before the key
        const int mid = lo + (hi - lo) / 2;
        if (before(keyAt(mid), key))
            lo = mid + 1;
        else
            hi = mid;
    }
    const int first = lo;
    hi = n;
    while (lo < hi) { // first position after the key
        const int mid = lo + (hi - lo) / 2;
        if (before(key, keyAt(mid)))
            hi = mid;
        else
            lo = mid + 1;
    }
    return {first, lo};
}

ListItem* ListItems::Add(int index, const QString& key, const QString& text)
{
    if (!key.isEmpty() && m_byKey.contains(key))
        throw AutomationError(AutomationError::KeyNotUnique, {});
    const int count = Count();
    if (index < 0 || index > count + 1)
        throw outOfBounds();
    auto item = std::make_unique<ListItem>(this, key, text);
    ListItem* raw = item.get();
    const bool rows = followsRows();
    // Without a view following the rows, an appended item waits for the next read to be put
    // in order; an insertion at a position needs the order that position refers to.
    if (index != 0 || rows)
        ensureOrder();
    int position = index == 0 ? count : index - 1;
    if (m_sortColumn >= 0) {
        if (rows) {
            const auto [first, last] = equalRange(sortKey(*raw), -1);
            position = std::clamp(position, first, last);
        } else {
            m_orderDirty = true;
        }
    }
    m_items.insert(m_items.begin() + position, std::move(item));
    if (!key.isEmpty())
        m_byKey.insert(key, raw);
    renumber(position, count + 1);
    if (rows)
        m_observer->itemsInserted(position, position);
    else if (m_observer)
        m_observer->itemsReset();
    return raw;
}

void ListItems::Remove(int index)
{
    ensureOrder();
    if (index < 1 || index > Count())
        throw outOfBounds();
    const int position = index - 1;
    m_byKey.remove(m_items[size_t(position)]->Key());
    m_items.erase(m_items.begin() + position);
    renumber(position, Count());
    if (followsRows())
        m_observer->itemsRemoved(position, position);
    else if (m_observer)
        m_observer->itemsReset();
}

void ListItems::Remove(const QString& key) { Remove(Item(key)->Index()); }

void ListItems::Clear()
{
    m_items.clear();
    m_byKey.clear();
    m_orderDirty = false;
    if (m_observer)
        m_observer->itemsReset();
}

ListItem* ListItems::Item(int index) const
{
    ensureOrder();
    if (index < 1 || index > Count())
        throw outOfBounds();
    return m_items[size_t(index - 1)].get();
}

ListItem* ListItems::Item(const QString& key) const
{
    ListItem* item = find(key);
    if (!item)
        throw AutomationError(AutomationError::ElementNotFound, {});
    return item;
}

int ListItems::indexOf(const ListItem* item) const
{
    ensureOrder();
    return item->m_position + 1;
}

void ListItems::setSortRule(int column, bool descending, SortKind kind)
{
    if (column == m_sortColumn && descending == m_sortDescending && kind == m_sortKind)
        return;
    m_sortColumn = column;
    m_sortDescending = descending;
    m_sortKind = kind;
    m_orderDirty = true;
    if (m_observer)
        m_observer->itemsReset();
}

void ListItems::clearSortRule()
{
    ensureOrder();
    m_sortColumn = -1;
}

void ListItems::itemChanged(const ListItem* item, int column)
{
    if (m_sortColumn >= 0 && (column < 0 || column == m_sortColumn)) {
        if (!followsRows()) {
            m_orderDirty = true;
            if (m_observer)
                m_observer->itemsReset();
            return;
        }
        // The item moves to its new sorted place, keeping its place among equal texts.
        ensureOrder();
        const int from = item->m_position;
        const auto [first, last] = equalRange(sortKey(*item), from);
        const int to = std::clamp(from, first, last);
        if (to != from) {
            std::unique_ptr<ListItem> moving = std::move(m_items[size_t(from)]);
            m_items.erase(m_items.begin() + from);
            m_items.insert(m_items.begin() + to, std::move(moving));
            renumber(std::min(from, to), std::max(from, to) + 1);
            m_observer->itemsRemoved(from, from);
            m_observer->itemsInserted(to, to);
            return;
        }
    }
    if (m_observer)
        m_observer->itemChanged(item->m_position);
}

void ListItems::ensureOrder() const
{
    if (!m_orderDirty || m_sortColumn < 0)
        return;
    m_orderDirty = false;
    // Every text is read and folded once, not once per comparison, into one buffer: the keys
    // are spans of it, cheap to move, and ties are broken by the previous position, which makes
    // the sort stable.
    struct Key {
        quint32 offset;
        quint32 length;
        quint32 position;
    };
    std::vector<char16_t> folded;
    folded.reserve(m_items.size() * 16);
    std::vector<Key> keys;
    keys.reserve(m_items.size());
    // Columns such as a type hold the same few texts, shared; a text met again lately gives
    // its key again instead of being folded anew, and equal keys then compare at once.
    struct Recent {
        const QChar* text = nullptr;
        qsizetype size = -1;
        quint32 offset = 0;
        quint32 length = 0;
    };
    Recent recent[64];
    for (size_t i = 0; i < m_items.size(); ++i) {
        const bool byValue = m_sortKind == SortKind::Value;
        if (const std::optional<qint64> value = byValue ? m_items[i]->columnValue(m_sortColumn) : std::nullopt) {
            const size_t offset = folded.size();
            appendValue(folded, *value);
            keys.push_back({quint32(offset), quint32(folded.size() - offset), quint32(i)});
            continue;
        }
        const QString& text = m_items[i]->columnTextRef(m_sortColumn);
        Recent& r = recent[(quintptr(text.constData()) >> 4) % 64];
        if (r.text != text.constData() || r.size != text.size()) {
            const size_t offset = folded.size();
            if (byValue)
                appendNatural(folded, text);
            else
                appendFolded(folded, text);
            r = {text.constData(), text.size(), quint32(offset), quint32(folded.size() - offset)};
        }
        keys.push_back({r.offset, r.length, quint32(i)});
    }
    const char16_t* text = folded.data();
    const auto view = [text](const Key& k) { return QStringView(text + k.offset, qsizetype(k.length)); };
    if (m_sortDescending) {
        std::sort(keys.begin(), keys.end(), [&view](const Key& a, const Key& b) {
            const int c = a.offset == b.offset && a.length == b.length ? 0 : QtPrivate::compareStrings(view(b), view(a), Qt::CaseSensitive);
            return c < 0 || (c == 0 && a.position < b.position);
        });
    } else {
        std::sort(keys.begin(), keys.end(), [&view](const Key& a, const Key& b) {
            const int c = a.offset == b.offset && a.length == b.length ? 0 : QtPrivate::compareStrings(view(a), view(b), Qt::CaseSensitive);
            return c < 0 || (c == 0 && a.position < b.position);
        });
    }
    std::vector<std::unique_ptr<ListItem>> ordered;
    ordered.reserve(m_items.capacity());
    for (const Key& k : keys)
        ordered.push_back(std::move(m_items[k.position]));
    m_items = std::move(ordered);
    renumber(0, Count());
}

void ListItems::renumber(int from, int to) const
{
    for (size_t i = size_t(from); i < size_t(to); ++i)
        m_items[i]->m_position = int(i);
}

} // namespace vk
