// Values made once per text (sizes, layouts, pictures of a label) and kept
// while what they were made with stays the same, within a bound: at most so
// many texts and so many bytes. A value that would pass the bound drops
// them all first; they are made again as they are asked for.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <limits>
#include <utility>

namespace fourbar {

// The memory a kept value holds beyond its entry: a picture's pixels.
inline qsizetype HeldBytes(const QImage& image) { return image.sizeInBytes(); }
template <typename Value>
qsizetype HeldBytes(const Value&) {
  return 0;
}

template <typename Value, typename Setting>
class KeptPerText {
 public:
  explicit KeptPerText(qsizetype mostTexts, qsizetype mostBytes = std::numeric_limits<qsizetype>::max())
      : mostTexts_(mostTexts), mostBytes_(mostBytes) {}

  template <typename Make>
  const Value& Get(const QString& key, const Setting& setting, Make&& make) {
    if (!(setting == setting_)) {
      Drop();
      setting_ = setting;
    }
    if (auto known = values_.constFind(key); known != values_.constEnd()) return *known;
    Value made = make();
    const qsizetype bytes = EntryBytes + key.size() * qsizetype(sizeof(QChar)) + HeldBytes(made);
    if (values_.size() >= mostTexts_ || bytes_ + bytes > mostBytes_) Drop();
    bytes_ += bytes;
    return *values_.insert(key, std::move(made));
  }

  // Whether a value is kept for the text and setting.
  bool Contains(const QString& key, const Setting& setting) const {
    return setting == setting_ && values_.contains(key);
  }

  // The memory of the values kept now, counted as the bound counts it: an
  // entry, its text and what its value holds.
  qsizetype Bytes() const { return bytes_; }
  qsizetype Size() const { return values_.size(); }

 private:
  static constexpr qsizetype EntryBytes = qsizetype(sizeof(QString) + sizeof(Value)) + 32;

  void Drop() {
    values_.clear();
    bytes_ = 0;
  }

  QHash<QString, Value> values_;
  Setting setting_{};
  qsizetype mostTexts_;
  qsizetype mostBytes_;
  qsizetype bytes_ = 0;
};

}  // namespace fourbar
