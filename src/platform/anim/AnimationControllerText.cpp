/*
 * Turns a line-based text into an animation controller definition, or returns null after logging
 * the first problem. Each line is stripped of its comment, split into words and handled by its
 * first word. State, weight, default and transition lines apply to the most recent layer, so their
 * order matters, while parameters belong to the whole controller. Once all lines are read, a last
 * pass checks that the state names referred to exist.
 */
#include "platform/anim/AnimationControllerText.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "platform/base/Log.h"

namespace platform {

namespace {

// The whole word must be a number: "1.5" passes and "1.5x" does not. from_chars ignores the
// locale, so the decimal separator is a point everywhere, and it accepts no leading plus sign.
bool ToFloat(const std::string& s, float& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

}  // namespace

std::shared_ptr<AnimationControllerDef> AnimationControllerText::Parse(std::string_view text, const std::string& name) {
  auto def = std::make_shared<AnimationControllerDef>();
  def->name = name;
  int lineNo = 0;
  // Returns a null pointer so that callers can log and leave Parse in one statement.
  auto fail = [&](const std::string& why) {
    Log::Errorf("animation controller '{}' line {}: {}", name, lineNo, why);
    return nullptr;
  };
  // Creates a default layer on first use, so a text with a single layer needs no layer line.
  auto layer = [&]() -> AnimLayerDef& {
    if (def->layers.empty()) def->layers.emplace_back();
    return def->layers.back();
  };

  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Stepping past the end stops the loop after a last line without a newline. An empty text is
    // read as one blank line and gives a definition without layers.
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    // Cuts at the first # anywhere in the line, so names cannot contain one.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto w = Words(line);
    if (w.empty()) continue;
    const std::string& kind = w[0];

    if (kind == "layer") {
      AnimLayerDef l;
      if (w.size() > 1) {
        l.name = w[1];
        // Layer names may have several words, joined again with single spaces. State and parameter
        // names are one word.
        for (size_t i = 2; i < w.size(); ++i) l.name += " " + w[i];
      }
      def->layers.push_back(l);
    } else if (kind == "weight") {
      if (w.size() != 2 || !ToFloat(w[1], layer().weight)) return fail("expected 'weight <number>'");
    } else if (kind == "default") {
      if (w.size() != 2) return fail("expected 'default <state>'");
      layer().defaultState = w[1];
    } else if (kind == "state") {
      AnimStateDef s;
      // Length 0 is accepted; Info reports such a state as finished from the start.
      if (w.size() < 3 || !ToFloat(w[2], s.length) || s.length < 0)
        return fail("expected 'state <name> <length>'");
      s.name = w[1];
      for (size_t i = 3; i < w.size(); ++i) {
        if (w[i] == "loop") {
          s.loop = true;
        } else if (i + 1 < w.size() && w[i] == "clip") {
          s.clip = w[++i];
        } else if (i + 1 < w.size() && w[i] == "tag") {
          s.tag = w[++i];
        } else if (i + 1 < w.size() && w[i] == "speed") {
          if (!ToFloat(w[++i], s.speed)) return fail("bad speed '" + w[i] + "'");
        } else {
          return fail("unknown state option '" + w[i] + "'");
        }
      }
      // Only the current layer is searched, so two layers may each have a state of the same name.
      if (layer().FindState(s.name)) return fail("state '" + s.name + "' defined twice");
      layer().states.push_back(s);
    } else if (kind == "param") {
      AnimParamDef p;
      if (w.size() < 3 || w.size() > 4) return fail("expected 'param <name> <type> [default]'");
      p.name = w[1];
      if (w[2] == "float") p.type = AnimParamType::Float;
      else if (w[2] == "int") p.type = AnimParamType::Int;
      else if (w[2] == "bool") p.type = AnimParamType::Bool;
      else if (w[2] == "trigger") p.type = AnimParamType::Trigger;
      else return fail("unknown parameter type '" + w[2] + "'");
      if (w.size() == 4) {
        // The words true and false work for every parameter type, as 1 and 0.
        if (w[3] == "true") p.defaultValue = 1;
        else if (w[3] == "false") p.defaultValue = 0;
        else if (!ToFloat(w[3], p.defaultValue)) return fail("bad default '" + w[3] + "'");
      }
      def->parameters.push_back(p);
    } else if (kind == "transition") {
      AnimTransitionDef t;
      // The arrow must stand as its own word: "idle -> run" is valid and "idle->run" is not.
      if (w.size() < 4 || w[2] != "->") return fail("expected 'transition <from> -> <to> ...'");
      t.from = w[1];
      t.to = w[3];
      for (size_t i = 4; i < w.size(); ++i) {
        const std::string& o = w[i];
        if ((o == "if" || o == "ifnot") && i + 1 < w.size()) {
          t.conditions.push_back({o == "if" ? AnimConditionMode::If : AnimConditionMode::IfNot, w[++i], 0.0f});
        } else if (o == "when" && i + 3 < w.size()) {
          AnimCondition c;
          // For "when speed > 0.5" at index 4, the name, operator and number are words 5 to 7.
          // Adding 3 leaves i at 7, and the loop step moves it to the next option at 8.
          c.parameter = w[i + 1];
          const std::string& op = w[i + 2];
          if (op == ">") c.mode = AnimConditionMode::Greater;
          else if (op == "<") c.mode = AnimConditionMode::Less;
          else if (op == "==") c.mode = AnimConditionMode::Equals;
          else if (op == "!=") c.mode = AnimConditionMode::NotEqual;
          else return fail("unknown comparison '" + op + "'");
          if (!ToFloat(w[i + 3], c.threshold)) return fail("bad value '" + w[i + 3] + "'");
          t.conditions.push_back(c);
          i += 3;
        } else if (o == "exit" && i + 1 < w.size()) {
          t.hasExitTime = true;
          if (!ToFloat(w[++i], t.exitTime)) return fail("bad exit time '" + w[i] + "'");
        } else if (o == "duration" && i + 1 < w.size()) {
          if (!ToFloat(w[++i], t.duration)) return fail("bad duration '" + w[i] + "'");
        } else if (o == "offset" && i + 1 < w.size()) {
          if (!ToFloat(w[++i], t.offset)) return fail("bad offset '" + w[i] + "'");
        } else {
          return fail("unknown transition option '" + o + "'");
        }
      }
      layer().transitions.push_back(t);
    } else {
      return fail("unknown directive '" + kind + "'");
    }
  }
  // Names a transition or default refers to must exist.
  for (const auto& l : def->layers) {
    // Checked only now, so a default or transition line may come before the states it names. Both
    // must be in the same layer.
    if (!l.defaultState.empty() && !l.FindState(l.defaultState)) {
      Log::Errorf("animation controller '{}': default state '{}' is not a state of layer '{}'", name,
                  l.defaultState, l.name);
      return nullptr;
    }
    for (const auto& t : l.transitions)
      if (!l.FindState(t.to) || (t.from != "*" && !l.FindState(t.from))) {
        Log::Errorf("animation controller '{}': transition {} -> {} names a missing state", name, t.from, t.to);
        return nullptr;
      }
  }
  return def;
}

}  // namespace platform
