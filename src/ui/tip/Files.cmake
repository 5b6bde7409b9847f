# The tip screen: its state and texts in C++, its widgets in QML.
list(APPEND brenvala_ui_sources
  tip/KompakTeks.cpp tip/KompakTeks.h
  tip/StrokieRyModel.cpp tip/StrokieRyModel.h
  tip/TipFabriek.cpp tip/TipFabriek.h
  tip/TipModel.cpp tip/TipModel.h
  tip/TipTeks.cpp tip/TipTeks.h
  tip/TipTeksBron.cpp tip/TipTeksBron.h
  tip/TipUitslag.h
  tip/TuisKeuseQml.h
)
list(APPEND brenvala_ui_qml
  tip/BillField.qml
  tip/BtwKnoppie.qml
  tip/BtwSkakelaar.qml
  tip/DashedDivider.qml
  tip/Header.qml
  tip/KleinKnoppie.qml
  tip/KleinStepper.qml
  tip/KompakInhoud.qml
  tip/KompakKop.qml
  tip/KompakUitslag.qml
  tip/KopIkone.qml
  tip/Leuse.qml
  tip/Logo.qml
  tip/PeopleStepper.qml
  tip/PercentPill.qml
  tip/PrivaatUitleg.qml
  tip/Receipt.qml
  tip/ReceiptLine.qml
  tip/RoundButton.qml
  tip/RoundSelector.qml
  tip/SectionLabel.qml
  tip/ShareButton.qml
  tip/TipKeuse.qml
  tip/TipOnder.qml
  tip/TipScreen.qml
  tip/UitlegKieslys.qml
  tip/UitlegKnoppie.qml
)
