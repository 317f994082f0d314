/*
 * Fills the card that follows an answer. Open copies the quiz, the question and the reply, because
 * the buttons are pressed later and send those copies on with their signals. It first works out
 * what the buttons may offer, then takes one of two branches that set the text, the bear and the
 * sound. The branch for a wrong answer can add a limit, which may take the retry back and start a
 * countdown.
 */
#include "games/adquiz/VideoResultPopup.h"

#include "shell/app/App.h"
#include "shell/media/SoundManager.h"

using namespace Scripts::Model;

namespace {

constexpr Duration kPayoutDelay = 2700ms;
// More would not fit on the card; the words beside them stay exact.
constexpr int kMostMarks = 30;

QString Marks(int count) { return QString(" \uf057").repeated(count); }

}  // namespace

QString VideoResultPopup::FormatTime(Duration span) { return FormatTimeInHours(span); }

void VideoResultPopup::Open(const AdQuiz& adQuiz, const AdQuizQuestion& question,
                            const AdQuizParticipation& answerData) {
  _adQuiz = adQuiz;
  _question = question;
  _answerData = answerData;
  // This comes before HideLimit: a countdown left from the last verdict could otherwise write its
  // text again after it was cleared.
  Stop();
  HideLimit();
  IsCorrect = answerData.Status == AdQuizParticipationStatus::CORRECT_ANSWER;
  AwardText = App::ToEngineeringNotation(IsCorrect ? answerData.Profit : answerData.PotentialProfit, true);
  // Set before ShowIncorrect runs, because ShowLimit may still turn it off there.
  CanRetry = !IsCorrect && answerData.RemainingAttempts > 0;
  OffersSurvey = IsCorrect && (answerData.AdSurveyQuestionAvailable || answerData.UserSegmentationQuestionAvailable);
  IsCorrect ? ShowCorrect() : ShowIncorrect();
}

void VideoResultPopup::Stop() {
  _updateTimer.Stop();
  CollectingTokens.Stop(false);
}

void VideoResultPopup::ShowCorrect() {
  DescriptionText = App::T("video_result_popup_correct_text", "To je bio tačan odgovor!");
  _bear.Happy(false);
  CollectingTokens.CollectItem(_answerData.Profit, kPayoutDelay);
  SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Achievements);
}

void VideoResultPopup::ShowIncorrect() {
  DescriptionText = _answerData.Status == AdQuizParticipationStatus::TIMEOUT
                        ? App::T("video_result_popup_timeout_text")
                        : App::T("video_result_popup_incorrect_text");
  // A reply without a report is treated like a report without a limit.
  const auto limit = _answerData.Report.value_or(AdQuizParticipationReport()).IncorrectAnswerRateLimit;
  if (limit && limit->Limit > 0) ShowLimit(*limit);
  _bear.Sad(false);
  SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Fail);
}

void VideoResultPopup::ShowLimit(const AdQuizParticipationRateLimit& limit) {
  // With a limit of 5 and a count of 2, two marks are red and three plain. With 50 and 40, all 30
  // marks are red. The caller lets only a limit above zero through, which keeps the bounds of the
  // clamp in order.
  const int marks = std::min(limit.Limit, kMostMarks);
  const int used = std::clamp(limit.Count, 0, marks);
  IncorrectAnswersText = "<color=#ff4e36>" + Marks(used) + "</color>" + Marks(marks - used);
  IncorrectCountText = App::T("video_result_popup_incorrect_count", "",
                              {{"count", QString::number(limit.Count)}, {"limit", QString::number(limit.Limit)}});
  // Once the count reaches the limit, the retry goes even if attempts remain. The end of the wait
  // clears the texts but leaves CanRetry false.
  if (limit.Count < limit.Limit) return;
  CanRetry = false;
  _updateTimer.Start(
      Countdown::For(limit.Timeout), [this](Duration left) { IncorrectTimerText = FormatTime(left); },
      [this] { HideLimit(); });
}

void VideoResultPopup::HideLimit() {
  IncorrectAnswersText = QString();
  IncorrectCountText = QString();
  IncorrectTimerText = QString();
}

void VideoResultPopup::Retry_OnClick() {
  if (!CanRetry) return;
  // Cleared before the signal, so a second press emits nothing.
  CanRetry = false;
  _adQuiz.UserProfit = _answerData.PotentialProfit;
  emit RetryRequested(_adQuiz, _question);
}

void VideoResultPopup::Survey_OnClick() {
  if (!OffersSurvey) return;
  OffersSurvey = false;
  emit SurveyRequested(_adQuiz, _answerData);
}
