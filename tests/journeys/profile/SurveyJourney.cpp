/*
 * Leads nova_nina through an ad quiz to a survey, then either answers it up to the payout or opts
 * out of surveys. EarnASurvey stops at the open invitation, so whatever must differ on the server
 * by then is set before it.
 */
#include "support/window/Journey.h"

struct SurveyJourney : Journey {
  SurveyJourney() : Journey({{"adQuiz", "bakery"}, {"adQuizWheelOfFortuneEnabled", false}, {"surveyQuestions", 2}}) {}

  void EarnASurvey() {
    Server.Control("survey", {{"username", "nova_nina"}});
    LaunchToHub("nova_nina");
    Tap("PlayVideo");
    TapText("Zrno");
    Tap("SurveyStartButton");
    See("InfoModal");
  }

  int Tokens() const { return Server.User("nova_nina")["tokens"].toInt(); }
};

TEST_F(SurveyJourney, ConsentsAnswersBothKindsAndIsPaid) {
  EarnASurvey();
  // Read after the quiz, so that the 18 tokens are the survey's alone: a balance of 120 here must
  // end at 138.
  const int before = Tokens();
  SeeText("InfoModal/Tokens", "5g");
  Screenshot("survey-info");
  Tap("StartInfoModal");
  Tap("Agree");

  SeeText("QuestionText", "reklama");
  Screenshot("survey-sponsor");
  EXPECT_EQ(CountOf("SegmentationInfo") + CountOf("SegmentationAction"), 0);
  TapText("Odlična je");
  // A sponsor's question that says it takes several answers shows the hint, yet sends the first tap.
  SeeText("QuestionText", "kupovini");
  See("SegmentationInfo");
  See("SegmentationAction");
  Screenshot("survey-sponsor-multiple");
  TapText("Kvalitet");
  SeeText("QuestionText", "slobodno vreme");
  TapText("U prirodi");
  TapText("Uz sport");
  Screenshot("survey-multiple");
  // The double tap must not get the survey paid twice, which the final balance would show.
  Tap("SegmentationAction", 2);

  SeeText("Results/Tokens", "18g");
  Screenshot("survey-results");
  Tap("CloseResults");
  SeeText("Home/TokensText", QString("%1g").arg(before + 18));
  EXPECT_EQ(Tokens(), before + 18);
}

TEST_F(SurveyJourney, RetriesAQuestionAndThenStopsSurveysForGood) {
  // With the consent already given, the survey starts without the Agree step of the other test.
  Server.PatchUser("nova_nina", {{"settings", QJsonObject{{"userProfilingStatus", "ACCEPTED"}}}});
  // Fails a single time, so that Retry gets its question.
  Server.Fail("GET /ad-surveys/questions/next", 500, 1);
  EarnASurvey();
  Tap("StartInfoModal");
  Tap("OneButton");
  See("Stalled");
  Screenshot("survey-stalled");
  Tap("Retry");

  Tap("ShowStopModal");
  Tap("TopButton");
  See("Popup_survey_stop_success");
  Screenshot("survey-stopped");
  Tap("OneButton");
  See("PlayVideo");
  EXPECT_EQ(Server.Call("nova_nina", "GET /users/me/settings")["surveyOptOut"], true);
}
