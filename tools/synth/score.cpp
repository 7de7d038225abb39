/*
 * Turns the text of a recipe into a Score, one line at a time: the first word of a line picks what
 * the rest mean. Reader carries the tempo, voices and riffs from line to line, so order matters: a
 * riff or voice has to be defined above its use, and notes already played keep the tempo and voice
 * they were played with. Playing expands words into steps measured in beats, then appends them to
 * the score as notes in seconds. Mistakes are thrown where they are found, and gain the file and
 * line in ReadScore.
 */
#include "tools/synth/score.hpp"

#include <span>
#include <stdexcept>
#include <utility>

#include "engine/core/strings.hpp"

namespace tb::synth {
namespace {

using Tokens = std::span<const std::string_view>;

[[noreturn]] void Fail(std::string_view what, std::string_view word) {
  throw std::invalid_argument(std::string(what) + " '" + std::string(word) + "'");
}

float Number(std::string_view word) {
  const std::optional<float> number = ParseFloat(word);
  if (!number) Fail("expected a number, not", word);
  return *number;
}

/// Cuts a trailing number such as the ":2" off a word.
float TakeSuffix(std::string_view& word, char mark, float fallback) {
  // Everything after the first mark has to be the number: with ':', "C4:2" leaves "C4" in `word`
  // and gives 2. Without a mark the word stays whole.
  const std::size_t at = word.find(mark);
  if (at == word.npos) return fallback;
  return Number(std::exchange(word, word.substr(0, at)).substr(at + 1));
}

/// "C4", "F#5" or "Bb3".
float KeyOf(std::string_view name) {
  // The position in the string is the semitone above C, with gaps for the black keys: F is 5, A is
  // 9. A space is refused first, since it would match a gap.
  const std::size_t semitone =
      name.size() < 2 || name[0] == ' ' ? name.npos : std::string_view("C D EF G A B").find(name[0]);
  if (semitone == name.npos) Fail("there is no note or riff", name);
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  // Octave 4 starts at key 60, so "F#5" is 5 + 1 + 12 * 6 = 78.
  return static_cast<float>(static_cast<int>(semitone) + accidental) +
         12 * (Number(name.substr(accidental ? 2 : 1)) + 1);
}

class Reader {
 public:
  // Needs at least one word. Past the first check there are two, so the rest may be empty but is a
  // valid span.
  void Read(Tokens words) {
    if (words.size() < 2) Fail("nothing follows", words[0]);
    const std::string_view command = words[0], subject = words[1];
    if (command == "level") {
      score.level = Number(subject);
    } else if (command == "room") {
      score.room = Number(subject);
    } else if (command == "tempo") {
      beat_ = 60.0 / Number(subject);
    } else if (command == "loop") {
      score.loopSeconds = Number(subject) * beat_;
    } else if (command == "voice") {
      // A voice named again keeps its earlier settings, apart from those listed here.
      ReadVoice(voices_[subject], words.subspan(2));
    } else if (command == "riff") {
      riffs_[subject] = Expand(words.subspan(2));
    } else if (command == "play") {
      Play(subject, words.subspan(2));
    } else {
      Fail("there is no command", command);
    }
  }

  Score score;

 private:
  /// A chord, a single note or, with no keys, a rest.
  struct Step {
    std::vector<float> keys;
    float length;
  };

  static void ReadVoice(Voice& voice, Tokens words) {
    static const std::map<std::string_view, float Voice::*> kSettings{
        {"gain", &Voice::gain},       {"attack", &Voice::attack},    {"decay", &Voice::decay},
        {"sustain", &Voice::sustain}, {"release", &Voice::release},  {"slide", &Voice::slide},
        {"vibrato", &Voice::vibrato}, {"rate", &Voice::vibratoRate}, {"overtone", &Voice::overtone},
        {"bend", &Voice::bend},       {"lowpass", &Voice::lowpass}};
    for (std::string_view word : words) {
      if (const std::optional<Wave> wave = ParseEnum<Wave>(word)) {
        voice.wave = *wave;
        continue;
      }
      // A setting without '=' becomes 0.
      const float value = TakeSuffix(word, '=', 0);
      if (!kSettings.contains(word)) Fail("a voice has no setting", word);
      voice.*kSettings.at(word) = value;
    }
  }

  std::vector<Step> Expand(Tokens words) const {
    std::vector<Step> steps;
    for (std::string_view word : words) {
      // Suffixes come off from the end inward, so they are written in the order ':', '^', '*':
      // "C4:2^12*3" is three notes an octave up, each of length 2.
      const float times = TakeSuffix(word, '*', 1), shift = TakeSuffix(word, '^', 0),
                  stretch = TakeSuffix(word, ':', 1);
      std::vector<Step> phrase{{{}, 1}};
      // A riff wins over a note of the same name. It is copied, so the shift and stretch below
      // leave the stored one as it was.
      if (riffs_.contains(word)) {
        phrase = riffs_.at(word);
      } else if (word != "-") {
        for (const std::string_view name : Split(word, "+")) phrase[0].keys.push_back(KeyOf(name));
      }
      for (Step& step : phrase) {
        step.length *= stretch;
        for (float& key : step.keys) key += shift;
      }
      // A fraction rounds up, so 2.5 plays three times; zero or less plays nothing.
      for (float i = 0; i < times; ++i) steps.insert(steps.end(), phrase.begin(), phrase.end());
    }
    return steps;
  }

  void Play(std::string_view voice, Tokens words) {
    if (!voices_.contains(voice)) Fail("there is no voice", voice);
    // Both count in beats, and each part starts from 0 unless told otherwise, so parts overlap. At
    // tempo 120 with step=0.5, "C4:3" lasts 1.5 beats, or 0.75 seconds.
    double at = 0, stepBeats = 1;
    for (; !words.empty() && words[0].find('=') != words[0].npos; words = words.subspan(1)) {
      std::string_view setting = words[0];
      const float value = TakeSuffix(setting, '=', 0);
      if (setting != "at" && setting != "step") Fail("expected at or step, not", setting);
      (setting == "at" ? at : stepBeats) = value;
    }
    for (const Step& step : Expand(words)) {
      const double beats = step.length * stepBeats;
      // Checked outside the loop over keys because rests move the time on too.
      if (at < 0 || beats <= 0) Fail("time runs backward for", voice);
      for (const float key : step.keys)
        score.notes.push_back({voices_.at(voice), at * beat_, beats * beat_, key});
      at += beats;
    }
    // A part that overruns the loop has a miscounted bar.
    if (score.loopSeconds > 0 && at * beat_ > score.loopSeconds + 1e-3)
      Fail("the loop is too short for", voice);
  }

  double beat_ = 1;
  // The keys are views, so the text they point into has to outlive the reader.
  std::map<std::string_view, Voice> voices_;
  std::map<std::string_view, std::vector<Step>> riffs_;
};

}  // namespace

Score ReadScore(std::string_view file, std::string_view text) {
  Reader reader;
  int number = 0;
  try {
    for (const std::string_view line : Split(text, "\n")) {
      ++number;
      std::vector<std::string_view> words = Words(line.substr(0, line.find("//")));
      // Bar lines are only for the eye, and are dropped where they stand alone as a word.
      std::erase(words, "|");
      if (!words.empty()) reader.Read(words);
    }
    // Thrown inside the try so that it too gets the file, with the number of the last line.
    if (reader.score.notes.empty()) Fail("nothing is played in", file);
  } catch (const std::invalid_argument& mistake) {
    throw std::runtime_error(std::string(file) + ":" + std::to_string(number) + ": " + mistake.what());
  }
  return reader.score;
}

}  // namespace tb::synth
