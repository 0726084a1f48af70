    // Linear
    {Method::Linear, "WorkedExample", {"7", "5", "3", "16"}},
    {Method::Linear, "EmptyParametersGiveZeros", {"", "", "", "16"}},
    {Method::Linear, "ModulusOneListsNothing", {"7", "5", "3", "1"}},
    {Method::Linear, "EmptyModulusListsNothing", {"7", "5", "3", ""}},
    {Method::Linear, "NegativeModulusListsNothing", {"7", "5", "3", "-16"}},
    {Method::Linear, "ModulusTenAndAHalf", {"7", "5", "3", "10.5"}},
    {Method::Linear, "ModulusElevenAndAHalfGivesValuesAboveOne", {"0", "1", "11", "11.5"}},
    {Method::Linear, "ModulusBelowOneAndAHalfGivesZeros", {"7", "5", "3", "1.2"}},
    {Method::Linear, "TieRoundsDownToEven", {"2.5", "1", "0", "10"}},
    {Method::Linear, "TieRoundsUpToEven", {"3.5", "1", "0", "10"}},
    {Method::Linear, "NegativeSeedGivesNegativeValues", {"-3", "1", "0", "10"}},
    {Method::Linear, "FullThirtyTwoBitModulusIsExact", {"0", "1664525", "1013904223", "4294967296"}},
    {Method::Linear, "RefusedOnFirstStep", {"1e10", "1e6", "0", "7"}},
    {Method::Linear, "RefusedLaterKeepsEarlierLines", {"1", "1000", "0", "1000000000000037"}},
    // Multiplicative
    {Method::Multiplicative, "WorkedExample", {"7", "5", "17"}},
    {Method::Multiplicative, "ModulusOneListsNothing", {"7", "5", "1"}},
    {Method::Multiplicative, "ModulusZeroListsNothing", {"7", "5", "0"}},
    {Method::Multiplicative, "NegativeModulusListsNothing", {"7", "5", "-17"}},
    {Method::Multiplicative, "EmptyModulusListsNothing", {"7", "5", ""}},
    {Method::Multiplicative, "ModulusBelowOneAndAHalfGivesZeros", {"7", "5", "1.2"}},
    {Method::Multiplicative, "ModulusTenAndAHalf", {"7", "5", "10.5"}},
    {Method::Multiplicative, "ModulusElevenAndAHalfGivesValuesAboveOne", {"11", "1", "11.5"}},
    {Method::Multiplicative, "TieRoundsDownToEven", {"2.5", "1", "10"}},
    {Method::Multiplicative, "TieRoundsUpToEven", {"3.5", "1", "10"}},
    {Method::Multiplicative, "NegativeSeedKeepsTheSign", {"-3", "5", "17"}},
    {Method::Multiplicative, "MultiplierZeroGivesZeros", {"7", "0", "17"}},
    {Method::Multiplicative, "MinimalStandardIsExact", {"1", "16807", "2147483647"}},
    {Method::Multiplicative, "RefusedOnFirstStep", {"1e16", "1", "17"}},
    {Method::Multiplicative, "RefusedLaterKeepsEarlierLines", {"1", "1e4", "1000000000039"}},
    // Additive
    {Method::Additive, "WorkedExample", {"3", "7", "1", "9", "4", "10"}},
    {Method::Additive, "SumIsRoundedNotTheSeeds", {"1.5", "0", "0", "0", "1", "10"}},
    {Method::Additive, "ModulusOneKeepsOnlyTheSeeds", {"3", "7", "1", "9", "4", "1"}},
    {Method::Additive, "ModulusZeroKeepsOnlyTheSeeds", {"3", "7", "1", "9", "4", "0"}},
    {Method::Additive, "NegativeModulusKeepsOnlyTheSeeds", {"3", "7", "1", "9", "4", "-10"}},
    {Method::Additive, "EmptyModulusKeepsOnlyTheSeeds", {"-2.5", "7", "1", "9", "4", ""}},
    {Method::Additive, "ModulusBelowOneAndAHalfGivesZeros", {"3", "7", "1", "9", "4", "1.2"}},
    {Method::Additive, "ModulusTenAndAHalf", {"3", "7", "1", "9", "4", "10.5"}},
    {Method::Additive, "NegativeSeedsKeepTheSign", {"-3", "0", "0", "0", "-4", "10"}},
    {Method::Additive, "ZeroSeedsGiveZeros", {"0", "0", "0", "0", "0", "10"}},
    {Method::Additive, "RefusedOnFirstStep", {"1e16", "0", "0", "0", "0", "10"}},
    {Method::Additive, "RefusedLaterKeepsEarlierValues", {"1", "2", "3", "1e16", "5", "10"}},
    // Quadratic
    {Method::Quadratic, "WorkedExample", {"2", "1", "1", "1", "16"}},
    {Method::Quadratic, "WithoutSquareItIsTheMultiplicativeStep", {"7", "0", "5", "0", "17"}},
    {Method::Quadratic, "TieRoundsToEven", {"3", "0.5", "0", "0", "10"}},
    {Method::Quadratic, "TieToZeroGivesZeros", {"1", "0.5", "0", "0", "10"}},
    {Method::Quadratic, "NegativeConstantKeepsTheSign", {"0", "1", "0", "-3", "10"}},
    {Method::Quadratic, "ModulusOneListsNothing", {"2", "1", "1", "1", "1"}},
    {Method::Quadratic, "ModulusZeroListsNothing", {"2", "1", "1", "1", "0"}},
    {Method::Quadratic, "NegativeModulusListsNothing", {"2", "1", "1", "1", "-16"}},
    {Method::Quadratic, "EmptyModulusListsNothing", {"2", "1", "1", "1", ""}},
    {Method::Quadratic, "ModulusBelowOneAndAHalfGivesZeros", {"2", "1", "1", "1", "1.2"}},
    {Method::Quadratic, "ModulusTenAndAHalf", {"2", "1", "1", "1", "10.5"}},
    {Method::Quadratic, "RefusedOnFirstStep", {"1e5", "1e6", "0", "0", "7"}},
    {Method::Quadratic, "RefusedLaterKeepsEarlierLines", {"10", "1", "0", "0", "1000000000000037"}},
    // MiddleSquare
    {Method::MiddleSquare, "WorkedExample", {"5735"}},
    {Method::MiddleSquare, "SecondExample", {"1234"}},
    {Method::MiddleSquare, "NegativeSeedActsAsItsMagnitude", {"-5735"}},
    {Method::MiddleSquare, "SquareOnTheHighestRangeBound", {"1000"}},
    {Method::MiddleSquare, "SquareOnTheThirdRangeBound", {"100"}},
    {Method::MiddleSquare, "ZeroSeed", {"0"}},
    {Method::MiddleSquare, "EmptySeed", {""}},
    {Method::MiddleSquare, "FirstSquareBelowTenThousandIsStoredWhole", {"99"}},
    {Method::MiddleSquare, "TieInTheThirdRange", {"115"}},
    {Method::MiddleSquare, "TieInTheSecondRange", {"335"}},
    {Method::MiddleSquare, "FractionalSeed", {"50.5"}},
    {Method::MiddleSquare, "LaterSquaresBelowTenThousandAreDivided", {"1"}},
    {Method::MiddleSquare, "ValueOfTenThousandThenASquareOutsideEveryRange", {"316.225"}},
    {Method::MiddleSquare, "SquareOfAHundredMillionMatchesNoRange", {"10000"}},
    {Method::MiddleSquare, "SquareBeyondTheDoubleRange", {"1e200"}},
    {Method::MiddleSquare, "InfiniteSeed", {"1e999"}},
    // MiddleProduct
    {Method::MiddleProduct, "WorkedExample", {"5015", "5734"}},
    {Method::MiddleProduct, "TieRoundsToEven", {"2150", "5743"}},
    {Method::MiddleProduct, "ProductInTheSecondRange", {"25", "4321"}},
    {Method::MiddleProduct, "ClimbsThroughTheLowerRanges", {"25", "40"}},
    {Method::MiddleProduct, "ProductOnTheHighestRangeBound", {"1000", "1000"}},
    {Method::MiddleProduct, "ProductsOnTheThirdAndSecondRangeBounds", {"100", "100"}},
    {Method::MiddleProduct, "FirstSeedZero", {"0", "1234"}},
    {Method::MiddleProduct, "SecondSeedListedUnreduced", {"12345", "54321"}},
    {Method::MiddleProduct, "NegativeSecondSeed", {"3", "-5"}},
    {Method::MiddleProduct, "NegativeFirstSeed", {"-5015", "5734"}},
    {Method::MiddleProduct, "ProductNotANumber", {"1e999", "0"}},
    {Method::MiddleProduct, "EmptySeeds", {"", ""}},
    // ConstantMultiplier
    {Method::ConstantMultiplier, "WorkedExample", {"9803", "6965"}},
    {Method::ConstantMultiplier, "TieRoundsToEven", {"2150", "5743"}},
    {Method::ConstantMultiplier, "ProductInTheSecondRange", {"25", "4321"}},
    {Method::ConstantMultiplier, "SmallProductsAreDividedOnEveryStep", {"12", "34"}},
    {Method::ConstantMultiplier, "ShrinksToZero", {"1234", "5"}},
    {Method::ConstantMultiplier, "ProductOnTheThirdRangeBound", {"2", "5000"}},
    {Method::ConstantMultiplier, "ProductOnTheHighestRangeBound", {"1000", "1000"}},
    {Method::ConstantMultiplier, "ProductOnTheSecondRangeBound", {"10", "10000"}},
    {Method::ConstantMultiplier, "ZeroSeed", {"0", "6965"}},
    {Method::ConstantMultiplier, "EmptyConstant", {"9803", ""}},
    {Method::ConstantMultiplier, "NegativeProductMatchesNoRange", {"-5", "3"}},
    {Method::ConstantMultiplier, "LargeProductMatchesNoRange", {"1e5", "1e4"}},
    {Method::ConstantMultiplier, "ProductNotANumber", {"1e999", "0"}},
    // BlumBlumShub
    {Method::BlumBlumShub, "WorkedExample", {"3", "77"}},
    {Method::BlumBlumShub, "ValuesAboveOne", {"12", "209"}},
    {Method::BlumBlumShub, "NegativeSeedActsAsItsMagnitude", {"-3", "77"}},
    {Method::BlumBlumShub, "FractionalSeedIsSquaredBeforeRounding", {"2.5", "77"}},
    {Method::BlumBlumShub, "SeedZero", {"0", "77"}},
    {Method::BlumBlumShub, "SeedOne", {"1", "77"}},
    {Method::BlumBlumShub, "ModulusTenAndAHalfStillDividesByHundred", {"3", "10.5"}},
    {Method::BlumBlumShub, "ModulusBelowOneAndAHalfGivesZeros", {"3", "1.2"}},
    {Method::BlumBlumShub, "ModulusOneListsNothing", {"3", "1"}},
    {Method::BlumBlumShub, "ModulusZeroListsNothing", {"3", "0"}},
    {Method::BlumBlumShub, "NegativeModulusListsNothing", {"3", "-77"}},
    {Method::BlumBlumShub, "EmptyModulusListsNothing", {"3", ""}},
    {Method::BlumBlumShub, "RefusedOnFirstStep", {"1e8", "7"}},
    {Method::BlumBlumShub, "LargestWholeSquareThenRefused", {"46340", "2147483647"}},
    {Method::BlumBlumShub, "ExactWhileTheSquaresFitThenRefused", {"3", "2147483647"}},
};

class GenerateCase : public LabProgram, public testing::WithParamInterface<RunCase> {
protected:
    std::vector<std::string> Arguments(std::vector<std::string> options = {}) const {
        std::vector<std::string> arguments = {"generar", Word(GetParam().method)};
        arguments.insert(arguments.end(), options.begin(), options.end());
        // "--" so that every text stays a text, whatever it begins with.
        arguments.push_back("--");
        arguments.insert(arguments.end(), GetParam().texts.begin(), GetParam().texts.end());
        return arguments;
    }
};

TEST_P(GenerateCase, PrintsTheScreensListLines) {
    const RunCase& c = GetParam();
    GeneratedSequence sequence;
    const std::string screenList = ScreenGenerator(c.method)(c.texts, sequence);
    const Finished finished = Run(Arguments());
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_EQ(finished.out, WithLineFeeds(screenList));
    // A refusal or an empty list is said besides; otherwise nothing.
    const MethodRun run = RunMethod(c.method, c.texts, SEQUENCE_LENGTH);
    EXPECT_EQ(finished.err.empty(), run.stopMessage.empty() && !screenList.empty()) << finished.err;
}

TEST_P(GenerateCase, AThousandValuesExtendTheSameRecurrence) {
    const RunCase& c = GetParam();
    const MethodRun run = RunMethod(c.method, c.texts, 1000);
    const Finished finished = Run(Arguments({"--cantidad", "1000"}));
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_EQ(finished.out, WithLineFeeds(run.list));

    // The screen's lines come first, and the run goes on after them unless
    // the screen's run already stopped.
    GeneratedSequence sequence;
    const std::vector<std::string> screenLines = SplitLines(WithLineFeeds(ScreenGenerator(c.method)(c.texts, sequence)));
    const std::vector<std::string> lines = SplitLines(finished.out);
    ASSERT_GE(lines.size(), screenLines.size());
    for (std::size_t k = 0; k < screenLines.size(); ++k) EXPECT_EQ(lines[k], screenLines[k]) << "line " << k + 1;
    if (run.stopMessage.empty() && !screenLines.empty()) EXPECT_EQ(lines.size(), screenLines.size() + 950);

    // At full precision every value reads back to the run's own double.
    const Finished values = Run(Arguments({"--cantidad", "1000", "--formato", "tsv"}));
    EXPECT_EQ(values.status, 0) << values.err;
    const std::vector<std::string> rows = SplitLines(values.out);
    ASSERT_LE(rows.size(), run.uniform.size());
    if (run.stopMessage.empty() && !run.list.empty()) EXPECT_EQ(rows.size(), 1000u);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string index = std::to_string(k + 1) + "\t";
        ASSERT_TRUE(rows[k].starts_with(index)) << rows[k];
        const std::string text = rows[k].substr(index.size());
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), run.uniform[k]) << rows[k];
        EXPECT_FALSE(text.starts_with('.') || text.starts_with("-.") || text.starts_with(' ')) << rows[k];
    }
}

TEST_P(GenerateCase, WritesTheScreensExportBytes) {
    const RunCase& c = GetParam();
    GeneratedSequence sequence;
    ScreenGenerator(c.method)(c.texts, sequence);
    // Fewer values listed than the file holds: the file is still the screen's.
    const Finished finished = Run(Arguments({"--cantidad", "7", "--bdl", "Datos.bdl"}));
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_EQ(ReadBytes(folder_ / "Datos.bdl"), ExportBytes(sequence));
}

TEST_P(GenerateCase, JsonHoldsTheRun) {
    const RunCase& c = GetParam();
    const MethodRun run = RunMethod(c.method, c.texts, SEQUENCE_LENGTH);
    const Finished finished = Run(Arguments({"--formato", "json"}));
    EXPECT_EQ(finished.status, 0) << finished.err;
    const nlohmann::json document = nlohmann::json::parse(finished.out);
    EXPECT_EQ(document["metodo"], Word(c.method));
    EXPECT_EQ(document["textos"], c.texts);
    EXPECT_EQ(document["cantidad"], 50);
    std::vector<std::string> lines = SplitLines(WithLineFeeds(run.list));
    EXPECT_EQ(document["lineas"], lines);
    if (run.stopMessage.empty()) EXPECT_TRUE(document["desbordamiento"].is_null());
    else EXPECT_EQ(document["desbordamiento"], run.stopMessage);
    const auto& values = document["valores"];
    ASSERT_LE(values.size(), run.uniform.size());
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_EQ(values[k].get<double>(), run.uniform[k]) << k;
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, GenerateCase, testing::ValuesIn(RUN_CASES),
                         [](const testing::TestParamInfo<RunCase>& info) {
                             std::string name = Word(info.param.method);
                             std::erase(name, '-');
                             return name + "_" + info.param.name;
                         });

// A negative seed needs no "--": it is a text, not an option.
TEST_F(LabProgram, NegativeSeedsAreTexts) {
    const std::vector<std::vector<std::string>> cases = {
        {"lineal", "-3", "1", "0", "10"},
        {"multiplicativo", "-3", "5", "17"},
        {"aditivo", "-3", "0", "0", "0", "-4", "10"},
        {"cuadratico", "0", "1", "0", "-3", "10"},
        {"cuadrados-medios", "-5735"},
        {"productos-medios", "3", "-5"},
        {"multiplicador-constante", "-5", "3"},
        {"bbs", "-3", "77"},
        {"lineal", "-.5", "-1e1", "3", "16"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        std::vector<std::string> full = {"generar"};
        full.insert(full.end(), arguments.begin(), arguments.end());
        const Finished plain = Run(full);
        EXPECT_EQ(plain.status, 0) << plain.err;
        full.insert(full.begin() + 2, "--");
        EXPECT_EQ(Run(full).out, plain.out);
        for (Method method : ALL_METHODS) {
            if (arguments[0] != Word(method)) continue;
            const std::vector<std::string> texts(arguments.begin() + 1, arguments.end());
            GeneratedSequence sequence;
            EXPECT_EQ(plain.out, WithLineFeeds(ScreenGenerator(method)(texts, sequence)));
        }
    }
}

TEST_F(LabProgram, ExportGoesToAFolderOrADatosBdlAndNowhereElse) {
    GeneratedSequence sequence;
    GenerateLinear(std::vector<std::string>{"7", "5", "3", "16"}, sequence);
    fs::create_directory(folder_ / "respuestas");
    WriteBytes(folder_ / "respuestas" / "Datos.bdl", "old");
    Finished finished = Run({"generar", "lineal", "7", "5", "3", "16", "--bdl", "respuestas"});
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_EQ(ReadBytes(folder_ / "respuestas" / "Datos.bdl"), ExportBytes(sequence));

    finished = Run({"generar", "lineal", "7", "5", "3", "16", "--bdl", "respuestas/ana.bdl"});
    EXPECT_EQ(finished.status, 2);
    EXPECT_EQ(finished.err, "velmora-lab: --bdl respuestas/ana.bdl: el archivo debe llamarse Datos.bdl "
                            "(o dé la carpeta donde escribirlo)\n");
    EXPECT_FALSE(fs::exists(folder_ / "respuestas" / "ana.bdl"));
    // The list is printed all the same.
    EXPECT_EQ(finished.out, WithLineFeeds(RunMethod(Method::Linear, std::vector<std::string>{"7", "5", "3", "16"}, 50).list));

    finished = Run({"generar", "lineal", "7", "5", "3", "16", "--bdl", "falta/Datos.bdl"});
    EXPECT_EQ(finished.status, 2);
    EXPECT_TRUE(finished.err.starts_with("velmora-lab: --bdl falta/Datos.bdl: No se pudo exportar Datos.bdl")) << finished.err;
    EXPECT_EQ(std::count(finished.err.begin(), finished.err.end(), '\n'), 1);
}

// ------------------------------------------------------------- pruebas

// The values a Datos.bdl keeps, read record by record with the program's
// number rule: the oracle of what «pruebas» tests.
std::vector<double> ValuesKept(const std::string& bytes) {
    std::vector<double> values;
    for (std::size_t k = 0; k + EXPORT_RECORD_LENGTH <= bytes.size(); k += EXPORT_RECORD_LENGTH)
        values.push_back(TextToNumber(bytes.substr(k, EXPORT_RECORD_LENGTH)));
    return values;
}

std::string Report(const std::vector<double>& values, double alpha) {
    ReportInput input;
    input.alpha = alpha;
    input.values = values;
    return BuildReport(input);
}

constexpr const char* NOTE_LINE =
    "Nota\tDatos.bdl guarda solo los primeros caracteres de cada valor (el signo o un blanco y cinco más): "
    "los valores leídos son los generados cortados a esos caracteres.\n";

// A Datos.bdl written by the screens' export, and a text file of the same values.
struct StudentFiles {
    std::vector<double> values;
    GeneratedSequence sequence;
};

StudentFiles WriteStudentFiles(const fs::path& folder, Method method, const std::vector<std::string>& texts) {
    StudentFiles files;
    ScreenGenerator(method)(texts, files.sequence);
    EXPECT_EQ(ExportSequence(files.sequence, folder), std::nullopt);
    files.values = ValuesKept(ExportBytes(files.sequence));
    std::string text;
    for (double value : files.values) text += NumberToText(value) + "\n";
    WriteBytes(folder / "valores.txt", text);
    return files;
}

TEST_F(LabProgram, TestsADatosBdlAndATextFileOfTheSameValuesAsTheReport) {
    const StudentFiles files = WriteStudentFiles(folder_, Method::Linear, {"302", "40", "13", "33"});
    for (const double alpha : {0.05, 0.01, 0.1}) {
        const std::string alphaText = alpha == 0.05 ? "0.05" : alpha == 0.01 ? "0.01" : "0.1";
        SCOPED_TRACE(alphaText);
        const Finished bdl = Run({"pruebas", "--alfa", alphaText, "--formato", "tsv", "Datos.bdl"});
        EXPECT_EQ(bdl.status, 0) << bdl.err;
        EXPECT_EQ(bdl.err, "");
        EXPECT_EQ(bdl.out, std::string("Archivo\tDatos.bdl\n") + NOTE_LINE + Report(files.values, alpha));

        const Finished text = Run({"pruebas", "--alfa", alphaText, "--formato", "tsv", "valores.txt"});
        EXPECT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.out, "Archivo\tvalores.txt\n" + Report(files.values, alpha));

        // The standard input is a text file too.
        const Finished input = Run({"pruebas", "--alfa", alphaText, "--formato", "tsv", "-"}, ReadBytes(folder_ / "valores.txt"));
        EXPECT_EQ(input.out, "Archivo\tentrada estándar\n" + Report(files.values, alpha));
    }
}

TEST_F(LabProgram, TheReadableReportShowsEveryTestAndTheScreensRepeatCount) {
    // Blum, Blum y Shub seed 7, m 10403: 40 states after a tail of 1, so the
    // 50 values repeat.
    const StudentFiles files = WriteStudentFiles(folder_, Method::BlumBlumShub, {"7", "10403"});
    const Finished finished = Run({"pruebas", "Datos.bdl"});
    EXPECT_EQ(finished.status, 0) << finished.err;
    const std::string& out = finished.out;
    EXPECT_TRUE(out.starts_with("Archivo: Datos.bdl\nValores: 50 (Datos.bdl)\nNota: Datos.bdl guarda solo")) << out;
    EXPECT_NE(out.find("α = 0.05\n"), std::string::npos) << out;
    const std::vector<TestResult> results = RunAllTests(files.values, 0.05);
    ASSERT_EQ(results.size(), 10u);
    const std::vector<std::string> lines = SplitLines(out);
    for (const TestResult& result : results) {
        SCOPED_TRACE(std::string(result.name));
        const auto row = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.starts_with(std::string(result.name) + " ");
        });
        ASSERT_NE(row, lines.end()) << out;
        EXPECT_NE(row->find(std::string(DecisionText(result.decision))), std::string::npos) << *row;
        EXPECT_NE(row->find(PValueText(result.p)), std::string::npos) << *row;
        EXPECT_NE(row->find(TableValueText(result.statistic)), std::string::npos) << *row;
    }
    // The comparisons counted as the screens count them, from the values read.
    GeneratedSequence read;
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) read.uniform[i] = files.values[i - 1];
    const std::string acrossRows = FindPeriod(read, PeriodCounting::AcrossRows);
    const std::string perRow = FindPeriod(read, PeriodCounting::PerRow);
    ASSERT_NE(acrossRows, NO_REPEAT);
    EXPECT_NE(out.find("la búsqueda de las pantallas cuenta " + acrossRows + " comparaciones, la de Cuadrados Medios " +
                       perRow + "\n"),
              std::string::npos)
        << out;
}

TEST_F(LabProgram, JsonHoldsEveryFigure) {
    const StudentFiles files = WriteStudentFiles(folder_, Method::Linear, {"0", "1", "1", "51"});
    // A file name that needs escaping.
    const std::string odd = "a \"b\"\\\t\xFF.bdl";
    fs::copy_file(folder_ / "Datos.bdl", folder_ / odd);
    const Finished finished = Run({"pruebas", "--formato", "json", "Datos.bdl", odd, "valores.txt"});
    EXPECT_EQ(finished.status, 0) << finished.err;
    const nlohmann::json document = nlohmann::json::parse(finished.out);
    EXPECT_EQ(document["alfa"], 0.05);
    ASSERT_EQ(document["archivos"].size(), 3u);
    EXPECT_EQ(document["archivos"][1]["archivo"], "a \"b\"\\\t\xEF\xBF\xBD.bdl");
    const std::vector<TestResult> results = RunAllTests(files.values, 0.05);
    for (const nlohmann::json& file : document["archivos"]) {
        SCOPED_TRACE(file["archivo"].get<std::string>());
        EXPECT_EQ(file["n"], 50);
        ASSERT_EQ(file["pruebas"].size(), results.size());
        std::vector<std::string> rejected;
        for (std::size_t k = 0; k < results.size(); ++k) {
            const nlohmann::json& row = file["pruebas"][k];
            const auto same = [](const nlohmann::json& value, std::optional<double> expected) {
                return expected ? value.is_number() && value.get<double>() == *expected : value.is_null();
            };
            EXPECT_EQ(row["prueba"], std::string(results[k].name));
            EXPECT_TRUE(same(row["estadistico"], results[k].statistic)) << row;
            EXPECT_TRUE(same(row["valorCritico"], results[k].critical)) << row;
            EXPECT_TRUE(same(row["valorCriticoInferior"], results[k].lowerCritical)) << row;
            EXPECT_TRUE(same(row["p"], results[k].p)) << row;
            EXPECT_EQ(row["resultado"], std::string(DecisionText(results[k].decision)));
            if (results[k].decision == Decision::Rejected) rejected.emplace_back(results[k].name);
        }
        EXPECT_EQ(file["rechazadas"], rejected);
        // 0.02, 0.04, …, 1.00 all differ.
        EXPECT_TRUE(file["primeraRepeticion"].is_null());
    }
    EXPECT_EQ(document["archivos"][0]["tipo"], "Datos.bdl");
    EXPECT_FALSE(document["archivos"][0]["nota"].is_null());
    EXPECT_EQ(document["archivos"][2]["tipo"], "texto");
    EXPECT_TRUE(document["archivos"][2]["nota"].is_null());
}

// The teaching case passes the screens' checks and fails runs, series and
// gaps; --estricto turns that into status 1.
TEST_F(LabProgram, StrictMakesARejectionTheExitStatus) {
    const StudentFiles files = WriteStudentFiles(folder_, Method::Linear, {"0", "1", "1", "51"});
    const std::vector<TestResult> results = RunAllTests(files.values, 0.05);
    ASSERT_TRUE(std::any_of(results.begin(), results.end(),
                            [](const TestResult& r) { return r.decision == Decision::Rejected; }));
    EXPECT_EQ(Run({"pruebas", "Datos.bdl"}).status, 0);
    EXPECT_EQ(Run({"pruebas", "--estricto", "Datos.bdl"}).status, 1);
    EXPECT_EQ(Run({"pruebas", "--estricto", "Datos.bdl", "falta.txt"}).status, 2);
}

TEST_F(LabProgram, SeveralFilesEndWithASummaryAndARefusedOneDoesNotStopTheOthers) {
    const StudentFiles files = WriteStudentFiles(folder_, Method::Linear, {"0", "1", "1", "51"});
    fs::rename(folder_ / "Datos.bdl", folder_ / "ana.bdl");
    WriteStudentFiles(folder_, Method::Linear, {"302", "40", "13", "33"});
    WriteBytes(folder_ / "mal.txt", "0.1\n0,2\n");

    std::vector<std::string> rejectedByAna;
    for (const TestResult& r : RunAllTests(files.values, 0.05))
        if (r.decision == Decision::Rejected) rejectedByAna.emplace_back(r.name);

    const Finished finished = Run({"pruebas", "ana.bdl", "mal.txt", "Datos.bdl"});
    EXPECT_EQ(finished.status, 2);
    EXPECT_EQ(finished.err, "velmora-lab: mal.txt, línea 2: «0,2» no es un número (use el punto decimal: 0.2)\n");
    EXPECT_NE(finished.out.find("Archivo: ana.bdl\n"), std::string::npos);
    EXPECT_NE(finished.out.find("Archivo: Datos.bdl\n"), std::string::npos);
    EXPECT_EQ(finished.out.find("Archivo: mal.txt"), std::string::npos);
    const std::size_t summary = finished.out.rfind("\nResumen\n");
    ASSERT_NE(summary, std::string::npos) << finished.out;
    const std::vector<std::string> lines = SplitLines(finished.out.substr(summary + 9));
    ASSERT_EQ(lines.size(), 3u) << finished.out;
    std::string anaLine = "ana.bdl: " + std::to_string(rejectedByAna.size()) + " pruebas rechazadas (";
    for (std::size_t k = 0; k < rejectedByAna.size(); ++k) anaLine += (k > 0 ? ", " : "") + rejectedByAna[k];
    EXPECT_EQ(lines[0], anaLine + ")");
    EXPECT_EQ(lines[1], "mal.txt, línea 2: «0,2» no es un número (use el punto decimal: 0.2)");
    EXPECT_TRUE(lines[2].starts_with("Datos.bdl: ")) << lines[2];

    const Finished tsv = Run({"pruebas", "--formato", "tsv", "ana.bdl", "mal.txt"});
    EXPECT_EQ(tsv.status, 2);
    const std::size_t tsvSummary = tsv.out.rfind("\nResumen\n");
    ASSERT_NE(tsvSummary, std::string::npos) << tsv.out;
    std::string anaRow = "ana.bdl\t" + std::to_string(rejectedByAna.size()) + "\t";
    for (std::size_t k = 0; k < rejectedByAna.size(); ++k) anaRow += (k > 0 ? ", " : "") + rejectedByAna[k];
    EXPECT_EQ(tsv.out.substr(tsvSummary + 1),
              "Resumen\nArchivo\tRechazadas\tPruebas\n" + anaRow +
                  "\nmal.txt\t—\tmal.txt, línea 2: «0,2» no es un número (use el punto decimal: 0.2)\n");
}

// Every refusal: one Spanish line on the error output, status 2, nothing
// on the standard output.
TEST_F(LabProgram, EveryRefusalIsOneLineWithStatusTwo) {
    WriteBytes(folder_ / "corto.bdl", std::string(299, ' '));
    WriteBytes(folder_ / "registro.bdl", std::string(" 0\t   ", 6) + std::string(" x\t   ") + std::string(48 * 6, ' '));
    WriteBytes(folder_ / "vacio.txt", "");
    WriteBytes(folder_ / "uno.txt", "0.5\n");
    WriteBytes(folder_ / "linea.txt", "0.1\n0.2\n0.3 abc\n");
    fs::create_directory(folder_ / "carpeta");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"generar", "gauss", "1"}, "método desconocido «gauss»; los métodos son lineal, multiplicativo, aditivo, "
                                    "cuadratico, cuadrados-medios, productos-medios, multiplicador-constante, bbs"},
        {{"generar", "lineal", "7", "5", "3"}, "lineal lee 4 textos (semilla, a, c, m); se dieron 3"},
        {{"generar", "bbs", "7", "77", "1"}, "bbs lee 2 textos (semilla, m); se dieron 3"},
        {{"pruebas", "falta.txt"}, "falta.txt: no existe"},
        {{"pruebas", "carpeta"}, "carpeta: es una carpeta, no un archivo"},
        {{"pruebas", "corto.bdl"}, "corto.bdl: tiene 299 bytes; un Datos.bdl tiene 300 (50 registros de 6)"},
        {{"pruebas", "registro.bdl"}, "registro.bdl, registro 2: « x\\t   » no es un número"},
        {{"pruebas", "vacio.txt"}, "vacio.txt: está vacío"},
        {{"pruebas", "-"}, "entrada estándar: está vacío"},
        {{"pruebas", "uno.txt"}, "uno.txt: tiene 1 número; las pruebas necesitan al menos 2"},
        {{"pruebas", "linea.txt"}, "linea.txt, línea 3: «abc» no es un número"},
        {{"pruebas", "--alfa", "5", "uno.txt"}, "--alfa debe estar entre 0 y 1, sin incluirlos; se dio 5"},
        {{"tablas", "--alfa", "0,05"}, "--alfa: «0,05» no es un número (use el punto decimal: 0.05)"},
        {{"calificar"}, "orden desconocida «calificar»; las órdenes son generar, pruebas y tablas"},
        {{}, "falta la orden: generar, pruebas o tablas; vea velmora-lab --ayuda"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const Finished finished = Run(arguments);
        EXPECT_EQ(finished.status, 2);
        EXPECT_EQ(finished.err, "velmora-lab: " + message + "\n");
        EXPECT_EQ(finished.out, "");
    }
}

// ---------------------------------------------------------------- tablas

TEST_F(LabProgram, TablesWriteTheFourValuesOfTheScreens) {
    // The quantiles at α = 0.05 from the published tables, six decimals.
    const Finished finished = Run({"tablas"});
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.out,
              "Nivel de Aceptación\t1.959964\nLímite Inferior\t31.554916\nLímite Superior\t70.222414\n"
              "Chi-Cuadrada Teórica\t16.918978\n");
    // z(0.995) = 2.575829 at α = 0.01.
    const Finished one = Run({"tablas", "--alfa", "0.01"});
    EXPECT_TRUE(one.out.starts_with("Nivel de Aceptación\t2.575829\n")) << one.out;
}

TEST_F(LabProgram, HelpAndVersion) {
    for (const char* flag : {"--help", "--ayuda"}) {
        const Finished help = Run({flag});
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out.find("Uso: velmora-lab"), std::string::npos) << help.out;
    }
    const Finished version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("velmora-lab ")) << version.out;
}

}  // namespace
