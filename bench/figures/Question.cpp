#include "figures/Figure.h"
#include "figures/Trial.h"

namespace {

constexpr int kQuizzes = 5;

struct Quizzes {
  void Add(const QString& trial) {
    const std::vector<double> questions = Trial(trial).Report();
    First.push_back(questions.front());
    Later.insert(Later.end(), questions.begin() + 1, questions.end());
  }

  std::vector<double> First;
  std::vector<double> Later;
};

}  // namespace

Figures MeasureQuestion() {
  Quizzes bare;
  Quizzes app;
  for (int quiz = 0; quiz < kQuizzes; ++quiz) {
    bare.Add("bare-quiz");
    app.Add("quiz");
  }
  // One median of all would hide a slow first question, so the worse of the two counts.
  const Figure first{"question", Median(app.First), Median(bare.First), "ms", 2.0};
  const Figure later{"question", Median(app.Later), Median(bare.Later), "ms", 2.0};
  return {std::ranges::max(first, later, {}, &Figure::Ratio)};
}
