#include "norix/marshalling/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace orvane::norix::marshalling {

void JsonWriter::appendEscaped(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  out += '"';
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void JsonWriter::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (stack_.empty()) return;
  Level& level = stack_.back();
  if (!level.object) {
    if (level.entries > 0) out_ += pretty_ ? ", " : ",";
    else if (pretty_) out_ += ' ';
    ++level.entries;
  }
}

void JsonWriter::beginObject() {
  beforeValue();
  out_ += '{';
  ++nesting_;
  stack_.push_back({true, 0});
}

void JsonWriter::endObject() {
  int entries = stack_.back().entries;
  stack_.pop_back();
  --nesting_;
  if (pretty_) {
    if (entries > 0) {
      out_ += '\n';
      out_.append(static_cast<std::size_t>(nesting_) * 2, ' ');
    } else {
      out_ += ' ';
    }
  }
  out_ += '}';
}

void JsonWriter::beginArray() {
  beforeValue();
  out_ += '[';
  stack_.push_back({false, 0});
}

void JsonWriter::endArray() {
  stack_.pop_back();
  if (pretty_) out_ += ' ';
  out_ += ']';
}

void JsonWriter::key(std::string_view name) {
  Level& level = stack_.back();
  if (level.entries > 0) out_ += ',';
  ++level.entries;
  if (pretty_) {
    out_ += '\n';
    out_.append(static_cast<std::size_t>(nesting_) * 2, ' ');
  }
  appendEscaped(out_, name);
  out_ += pretty_ ? " : " : ":";
  afterKey_ = true;
}

void JsonWriter::string(std::string_view text) {
  beforeValue();
  appendEscaped(out_, text);
}

void JsonWriter::boolean(bool value) {
  beforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::integer(std::int64_t value) {
  beforeValue();
  out_ += std::to_string(value);
}

void JsonWriter::number(double value) {
  beforeValue();
  if (!std::isfinite(value)) {
    appendEscaped(out_, std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
    return;
  }
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
  std::string_view text(buf, static_cast<std::size_t>(ptr - buf));
  out_ += text;
  if (text.find_first_of(".eE") == std::string_view::npos) out_ += ".0";
}

void JsonWriter::null() {
  beforeValue();
  out_ += "null";
}

void JsonWriter::json(const nlohmann::ordered_json& value) {
  switch (value.type()) {
    case nlohmann::ordered_json::value_t::object:
      beginObject();
      for (auto it = value.begin(); it != value.end(); ++it) {
        key(it.key());
        json(it.value());
      }
      endObject();
      break;
    case nlohmann::ordered_json::value_t::array:
      beginArray();
      for (const auto& e : value) json(e);
      endArray();
      break;
    case nlohmann::ordered_json::value_t::string: string(value.get_ref<const std::string&>()); break;
    case nlohmann::ordered_json::value_t::boolean: boolean(value.get<bool>()); break;
    case nlohmann::ordered_json::value_t::number_integer: integer(value.get<std::int64_t>()); break;
    case nlohmann::ordered_json::value_t::number_unsigned: {
      beforeValue();
      out_ += std::to_string(value.get<std::uint64_t>());
      break;
    }
    case nlohmann::ordered_json::value_t::number_float: number(value.get<double>()); break;
    default: null(); break;
  }
}

}  // namespace orvane::norix::marshalling
