-- SPDX-License-Identifier: GPL-3.0-or-later
-- Velmora's results on a lab server (PostgreSQL 15 or later).
-- Run once, as the database's owner:  psql -d velmora -f schema.sql
-- then the roles:                      psql -d velmora -f roles.sql
--
-- The record is append-only: an attempt's start, each graded supply, the
-- attempt's end and the name on its certificate are rows of their own, sent
-- by the student machines, which may only insert. Totals are computed from
-- the graded supplies (see attempt_totals), never sent.

BEGIN;

CREATE SCHEMA IF NOT EXISTS velmora;

CREATE TABLE IF NOT EXISTS velmora.schema_version (version integer NOT NULL);
INSERT INTO velmora.schema_version (version)
    SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM velmora.schema_version);

CREATE TABLE IF NOT EXISTS velmora.attempt_starts (
    id uuid PRIMARY KEY,
    login_user text NOT NULL,
    host text NOT NULL,
    exercise text NOT NULL,
    supply_type text NOT NULL,
    using_voltmeter boolean NOT NULL,
    practice boolean NOT NULL,
    program_version text NOT NULL,
    started_at timestamptz NOT NULL,
    received_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS attempt_starts_by_exercise ON velmora.attempt_starts (exercise, started_at);

CREATE TABLE IF NOT EXISTS velmora.graded_supplies (
    attempt_id uuid NOT NULL REFERENCES velmora.attempt_starts (id),
    problem smallint NOT NULL CHECK (problem BETWEEN 1 AND 10),
    supply_type text NOT NULL,
    fault_code smallint NOT NULL,
    faulty_part smallint NOT NULL,
    parts_chosen smallint[] NOT NULL,
    wrong_tries smallint NOT NULL CHECK (wrong_tries BETWEEN 0 AND 3),
    "right" boolean NOT NULL,
    points smallint NOT NULL CHECK (points BETWEEN 0 AND 13),
    probe_points smallint[] NOT NULL,
    probe_rows smallint[] NOT NULL,
    ohmmeter_uses smallint NOT NULL,
    graded_at timestamptz NOT NULL,
    received_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (attempt_id, problem)
);
-- The hardest faults and the confusion of parts, per supply type and fault.
CREATE INDEX IF NOT EXISTS graded_supplies_by_fault
    ON velmora.graded_supplies (supply_type, fault_code) INCLUDE ("right", wrong_tries, points);

CREATE TABLE IF NOT EXISTS velmora.attempt_ends (
    attempt_id uuid PRIMARY KEY REFERENCES velmora.attempt_starts (id),
    ending text NOT NULL CHECK (ending IN ('completed', 'quit')),
    ended_at timestamptz NOT NULL,
    seconds_on_task integer NOT NULL CHECK (seconds_on_task >= 0),
    received_at timestamptz NOT NULL DEFAULT now()
);

-- The name the student gave on the certificate; the first one sent counts.
CREATE TABLE IF NOT EXISTS velmora.attempt_names (
    attempt_id uuid PRIMARY KEY REFERENCES velmora.attempt_starts (id),
    student_name text NOT NULL,
    received_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS attempt_names_by_student ON velmora.attempt_names (student_name);

-- One row per attempt, the score summed from its graded supplies.
CREATE OR REPLACE VIEW velmora.attempt_totals AS
SELECT s.id AS attempt_id,
       coalesce(n.student_name, 'unnamed') AS student_name,
       s.login_user, s.host, s.exercise, s.supply_type, s.using_voltmeter, s.practice,
       s.started_at, e.ended_at, e.ending, e.seconds_on_task,
       coalesce(g.score, 0) AS score,
       coalesce(g.supplies_graded, 0) AS supplies_graded
FROM velmora.attempt_starts s
LEFT JOIN velmora.attempt_ends e ON e.attempt_id = s.id
LEFT JOIN velmora.attempt_names n ON n.attempt_id = s.id
LEFT JOIN (SELECT attempt_id, sum(points)::integer AS score, count(*)::integer AS supplies_graded
           FROM velmora.graded_supplies GROUP BY attempt_id) g ON g.attempt_id = s.id;

-- The class view's summary of each attempt, kept by the server itself as the
-- rows arrive (the student machines cannot write it): the score is the sum
-- of the graded supplies that arrived, never a total that was sent. Its
-- index covers the class view's questions of students and exercises.
CREATE TABLE IF NOT EXISTS velmora.attempt_summaries (
    attempt_id uuid PRIMARY KEY,
    student_name text NOT NULL DEFAULT '',
    exercise text NOT NULL,
    practice boolean NOT NULL,
    started_at timestamptz NOT NULL,
    ended_at timestamptz,
    ending text,
    seconds_on_task integer NOT NULL DEFAULT 0,
    score integer NOT NULL DEFAULT 0,
    supplies_graded integer NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS attempt_summaries_by_student
    ON velmora.attempt_summaries (student_name, exercise, ended_at, score, seconds_on_task)
    INCLUDE (ending, started_at, practice);

CREATE OR REPLACE FUNCTION velmora.summarise_starts() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = velmora, pg_temp AS $$
BEGIN
    INSERT INTO velmora.attempt_summaries (attempt_id, exercise, practice, started_at)
        SELECT id, exercise, practice, started_at FROM arrived ON CONFLICT (attempt_id) DO NOTHING;
    RETURN NULL;
END
$$;
CREATE OR REPLACE FUNCTION velmora.summarise_supplies() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = velmora, pg_temp AS $$
BEGIN
    UPDATE velmora.attempt_summaries s SET score = s.score + a.points, supplies_graded = s.supplies_graded + a.n
        FROM (SELECT attempt_id, sum(points)::integer AS points, count(*)::integer AS n FROM arrived
              GROUP BY attempt_id) a
        WHERE s.attempt_id = a.attempt_id;
    RETURN NULL;
END
$$;
CREATE OR REPLACE FUNCTION velmora.summarise_ends() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = velmora, pg_temp AS $$
BEGIN
    UPDATE velmora.attempt_summaries s SET ended_at = a.ended_at, ending = a.ending, seconds_on_task = a.seconds_on_task
        FROM arrived a WHERE s.attempt_id = a.attempt_id;
    RETURN NULL;
END
$$;
CREATE OR REPLACE FUNCTION velmora.summarise_names() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = velmora, pg_temp AS $$
BEGIN
    UPDATE velmora.attempt_summaries s SET student_name = a.student_name
        FROM arrived a WHERE s.attempt_id = a.attempt_id;
    RETURN NULL;
END
$$;
-- Statement triggers see only the rows that went in: a resend that the
-- primary key turned away adds nothing.
CREATE OR REPLACE TRIGGER summarise_starts AFTER INSERT ON velmora.attempt_starts
    REFERENCING NEW TABLE AS arrived FOR EACH STATEMENT EXECUTE FUNCTION velmora.summarise_starts();
CREATE OR REPLACE TRIGGER summarise_supplies AFTER INSERT ON velmora.graded_supplies
    REFERENCING NEW TABLE AS arrived FOR EACH STATEMENT EXECUTE FUNCTION velmora.summarise_supplies();
CREATE OR REPLACE TRIGGER summarise_ends AFTER INSERT ON velmora.attempt_ends
    REFERENCING NEW TABLE AS arrived FOR EACH STATEMENT EXECUTE FUNCTION velmora.summarise_ends();
CREATE OR REPLACE TRIGGER summarise_names AFTER INSERT ON velmora.attempt_names
    REFERENCING NEW TABLE AS arrived FOR EACH STATEMENT EXECUTE FUNCTION velmora.summarise_names();

COMMIT;
